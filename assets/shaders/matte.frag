// No reflections: the cheap path for what fills the screen.
#include "studio.glsl"

uniform vec4 _EmissionColor;

void main() {
    vec4 base = baseColor();
    vec3 light = toLinear(base.rgb) * diffuseLight(surfaceNormal(), keyVisibility());
    fragColor = vec4(toScreen(light + toLinear(_EmissionColor.rgb)), max(base.a, uOpaque));
}
