// The water while polish is poured: 256 rings of colour, ring 0 in the middle, the ring index growing with
// the squared distance from the middle as the baked picture has it.
#include "surface.glsl"

uniform vec4 _ColorsArray[256];

void main() {
    vec2 q = 2.0 * vUv - 1.0;
    float s = 256.0 * clamp(dot(q, q), 0.0, 1.0);
    int ring = min(int(floor(s)), 254);
    vec4 water = mix(_ColorsArray[ring], _ColorsArray[ring + 1], fract(s));
    Surface surface = materialSurface();
    // Clean water shows the tank's colour through it; polish floats on top.
    surface.color = mix(surface.color, water.rgb, water.a);
    fragColor = shade(surface);
}
