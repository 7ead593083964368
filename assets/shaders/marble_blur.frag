// A soft copy of the marbled picture: nine taps over a few texels, weighed by how much polish each holds so
// that the bare texels around the polish do not grey its edge.
#include "fragment.glsl"

void main() {
    vec2 texel = 2.0 / vec2(textureSize(_MainTex, 0));
    vec4 sum = vec4(0.0);
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec4 tap = texture(_MainTex, vUv + vec2(x, y) * texel);
            sum += vec4(tap.rgb * tap.a, tap.a);
        }
    }
    vec4 average = sum / 9.0;
    fragColor = vec4(average.a > 0.0 ? average.rgb / average.a : vec3(0.0), average.a);
}
