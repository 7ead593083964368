// Shines by itself: a pale core inside a saturated rim.
#include "studio.glsl"

void main() {
    vec4 base = baseColor();
    float core = 1.0 - grazing(surfaceNormal(), toEye());
    core *= core;
    vec3 light = toLinear(base.rgb) * (1.0 + core * 0.8) + core * core * 0.3;
    fragColor = vec4(toScreen(light), max(base.a, uOpaque));
}
