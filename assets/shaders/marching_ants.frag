// A dashed line along the projector's x that scrolls as "_line_ST" moves on: its x is how many dashes the view
// is across and its z shifts them, in dashes. Each dash is followed by a gap.
#include "projector.glsl"

uniform vec4 _line_ST;

// The share of each unit that is dash.
const float DASH = 0.5;

void main() {
    vec3 place;
    if (!projectorPlace(place)) discard;
    float along = place.x * _line_ST.x + _line_ST.z;
    // Smoothed over about a pixel, so that dashes do not flicker as they move.
    float width = fwidth(along);
    float dash = smoothstep(-width, width, DASH - fract(along)) * smoothstep(-width, width, fract(along));
    fragColor = vec4(_Color.rgb, _Color.a * dash);
}
