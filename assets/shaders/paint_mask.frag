// Marks the texels that a mesh laid out by its texture coordinates covers.
#include "fragment.glsl"

void main() { fragColor = vec4(1.0); }
