// The water while it is stirred: the flow's picture of its colours, over the tank's colour where the water
// is clean.
#include "surface.glsl"

void main() {
    vec4 water = texture(_MainTex, vUv);
    Surface surface = materialSurface();
    surface.color = mix(_Color.rgb, water.rgb, water.a);
    fragColor = shade(surface);
}
