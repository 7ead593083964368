// The outline of a cut: dashes along u that "_MainTex_ST" sets marching (x dashes along the whole line, z
// their shift), and a glowing burn over the part that "_Progress" says is cut.
#include "fragment.glsl"

uniform vec4 _MainTex_ST;
uniform float _Progress;

const float DASH = 0.55;
const vec3 BURN = vec3(1.0, 0.86, 0.55);

void main() {
    vec4 base = _Color * vColor;
    float along = vUv.x * _MainTex_ST.x + _MainTex_ST.z;
    float width = fwidth(along);
    float dash = smoothstep(-width, width, DASH - fract(along)) * smoothstep(-width, width, fract(along));
    float cut = 1.0 - smoothstep(_Progress - 0.004, _Progress, vUv.x);
    fragColor = vec4(mix(base.rgb, BURN, cut), base.a * max(dash, cut));
}
