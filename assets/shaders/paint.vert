// Lays a mesh out flat by its texture coordinates, so that each texel of its texture is shaded once, at its
// place on the surface in the world.
#include "vertex.glsl"

void main() {
    emitVertex(aPosition, aNormal);
#ifdef SECOND_UV
    vec2 place = aUv2;
#else
    vec2 place = aUv;
#endif
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
