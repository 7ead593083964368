#include "fragment.glsl"

void main() {
    vec4 base = baseColor();
    fragColor = vec4(base.rgb, max(base.a, uOpaque));
}
