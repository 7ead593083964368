// The marbled pattern on a dipped workpiece, drawn as its second material: the picture lies flat across
// the second UV set, blurred a little at its edges, and water that no polish reached leaves the workpiece's
// own surface showing.
#include "surface.glsl"

uniform sampler2D _BlurTex;

void main() {
    vec4 sharp = texture(_MainTex, vUv2);
    vec4 soft = texture(_BlurTex, vUv2);
    // Mixed by the polish that each holds, so that bare water lends the edge no colour of its own.
    vec4 pattern = mix(vec4(soft.rgb * soft.a, soft.a), vec4(sharp.rgb * sharp.a, sharp.a), 0.7);
    if (pattern.a < 0.02) discard;
    Surface surface = materialSurface();
    surface.color = pattern.rgb / pattern.a;
    surface.alpha = pattern.a;
    fragColor = shade(surface);
}
