// The flat layout of paint.vert, for the mask of what a mesh covers.
#include "paint.vert"
