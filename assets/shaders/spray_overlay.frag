// Sprayed paint over a workpiece, drawn as its second material. _MainTex holds the paint's colour and
// cover, _EmissionMap its glow, and _Params its finish: metal in red, gloss in green and gold glitter in
// blue. Where no paint lies, nothing is drawn.
#include "surface.glsl"
#include "glitter.glsl"

uniform sampler2D _EmissionMap;
uniform sampler2D _Params;

const vec3 GOLD_FLAKE = vec3(1.0, 0.82, 0.36);
const float FLAKES_PER_UNIT = 1400.0;

void main() {
    vec4 paint = texture(_MainTex, vUv) * _Color;
    if (paint.a < 0.01) discard;
    vec4 params = texture(_Params, vUv);
    Surface surface = materialSurface();
    surface.color = paint.rgb;
    surface.alpha = paint.a;
    surface.metallic = params.r;
    surface.roughness = mix(0.8, 0.12, params.g);
    surface.emission = texture(_EmissionMap, vUv).rgb;
    vec4 color = shade(surface);
    // Paint with no glitter in it has no flakes to find.
    float flakes = 0.0;
    if (params.b > 0.0) flakes = params.b * glitter(vLocal, surface.normal, toEye(), FLAKES_PER_UNIT);
    fragColor = vec4(mix(color.rgb, GOLD_FLAKE, saturate(flakes * 1.6)), color.a);
}
