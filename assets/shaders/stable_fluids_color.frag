// Carries the water's colours along its velocity for one frame. Where the needle stands, within the reach
// of _ForceExponent around _ForceOrigin (from -0.5 to 0.5 across the tank), it stirs in white.
#include "fragment.glsl"

uniform sampler2D _VelocityField;
uniform vec2 _ForceOrigin;
uniform float _ForceExponent;
// The frame time, in the units that take a velocity of the flow to a distance across the picture.
uniform float _VelocityToUv;

void main() {
    vec2 velocity = texture(_VelocityField, vUv).xy;
    vec4 color = texture(_MainTex, vUv - velocity * _VelocityToUv);
    vec2 position = vUv - 0.5 - _ForceOrigin;
    float dye = exp(-_ForceExponent * dot(position, position));
    fragColor = mix(color, vec4(1.0), clamp(dye, 0.0, 1.0));
}
