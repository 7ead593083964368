// A band of light across a polished piece, where "_MainTex_ST" z puts it: off the piece at 1.3 and at -1.
#include "fragment.glsl"

uniform vec4 _MainTex_ST;

void main() {
    float across = vUv.x * 0.75 + vUv.y * 0.25 + _MainTex_ST.z - 0.5;
    float band = exp(-across * across / 0.012);
    fragColor = vec4(_Color.rgb, _Color.a * band);
}
