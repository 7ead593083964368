// The paint on a spray can's band: the paint's own colour and finish, with gold flakes in it when
// _ToggleSwitch is 0.
#include "surface.glsl"
#include "glitter.glsl"

uniform float _ToggleSwitch;

const vec3 GOLD_FLAKE = vec3(1.0, 0.82, 0.36);
const float FLAKES_PER_UNIT = 900.0;

void main() {
    Surface surface = materialSurface();
    vec4 color = shade(surface);
    float share = 1.0 - _ToggleSwitch;
    float flakes = share > 0.0 ? share * glitter(vLocal, surface.normal, toEye(), FLAKES_PER_UNIT) : 0.0;
    fragColor = vec4(mix(color.rgb, GOLD_FLAKE, saturate(flakes * 1.6)), color.a);
}
