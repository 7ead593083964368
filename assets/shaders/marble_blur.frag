// A soft copy of the marbled picture: nine taps over a few texels.
#include "fragment.glsl"

void main() {
    vec2 texel = 2.0 / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) sum += texture(_MainTex, vUv + vec2(x, y) * texel);
    }
    fragColor = sum / 9.0;
}
