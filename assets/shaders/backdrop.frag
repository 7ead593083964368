// A papered wall in one of four pastel schemes, "_MainTexId", blended in over plain cream by "_LerpRatio".
#include "fragment.glsl"

uniform float _MainTexId;
uniform float _LerpRatio;

const vec3 TOPS[4] = vec3[4](vec3(1.0, 0.71, 0.82), vec3(0.79, 0.71, 1.0), vec3(0.66, 0.93, 0.84),
                             vec3(1.0, 0.86, 0.6));
const vec3 BOTTOMS[4] = vec3[4](vec3(1.0, 0.86, 0.91), vec3(0.9, 0.86, 1.0), vec3(0.86, 0.97, 0.93),
                                vec3(1.0, 0.95, 0.84));
const vec3 CREAM_TOP = vec3(1.0, 0.93, 0.86);
const vec3 CREAM_BOTTOM = vec3(1.0, 0.965, 0.914);

void main() {
    int id = clamp(int(_MainTexId + 0.5), 0, 3);
    float v = clamp(vUv.y, 0.0, 1.0);
    float stripe = smoothstep(0.45, 0.5, abs(fract(vUv.x * 14.0) - 0.5)) * 0.035;
    vec3 scheme = mix(BOTTOMS[id], TOPS[id], v) - stripe;
    vec3 plain = mix(CREAM_BOTTOM, CREAM_TOP, v);
    fragColor = vec4(mix(plain, scheme, clamp(_LerpRatio, 0.0, 1.0)) * baseColor().rgb, 1.0);
}
