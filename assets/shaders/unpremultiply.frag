// Blending leaves colours multiplied by their alpha; textures hold them straight.
#include "fragment.glsl"

void main() {
    vec4 color = texture(_MainTex, vUv);
    fragColor = color.a > 0.0 ? vec4(color.rgb / color.a, color.a) : vec4(0.0);
}
