#include "fragment.glsl"

void main() { fragColor = texture(_MainTex, vUv); }
