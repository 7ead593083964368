#include "vertex.glsl"

void main() { emitVertex(aPosition, aNormal); }
