// Paint and metal.
#include "surface.glsl"

void main() { fragColor = shade(materialSurface()); }
