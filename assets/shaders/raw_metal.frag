// Metal as it comes from the scrap box: blotched with "_StainColor" (rust, tarnish or verdigris) and grime
// while "_DirtyOpaque" is 1, clean at 0.
// Where "_PaintableTex" is painted, its colour shows as freshly cut metal. Stains follow the UV, so they stay
// on the surface when its vertices move.
#include "surface.glsl"

uniform float _DirtyOpaque;
uniform sampler2D _PaintableTex;
uniform vec4 _StainColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(cell), hash(cell + vec2(1.0, 0.0)), f.x),
               mix(hash(cell + vec2(0.0, 1.0)), hash(cell + vec2(1.0, 1.0)), f.x), f.y);
}

float clouds(vec2 p) { return 0.55 * noise(p) + 0.3 * noise(p * 2.3 + 7.0) + 0.15 * noise(p * 5.1 + 3.0); }

void main() {
    Surface surface = materialSurface();
    // A strip's u runs half the way round, its v along the section: these keep the blotches round.
    vec2 place = vUv * vec2(14.0, 22.0);
    // Clean metal has no stains to work out, and a spot without rust no rust colour.
    if (_DirtyOpaque > 0.0) {
        float rust = smoothstep(0.56, 0.8, clouds(place)) * _DirtyOpaque;
        float grime = smoothstep(0.3, 0.8, clouds(place * 0.5 + 11.0)) * _DirtyOpaque;
        surface.color *= 1.0 - 0.28 * grime;
        if (rust > 0.0) {
            vec3 rustColor = _StainColor.rgb * (0.8 + 0.4 * noise(place * 3.0));
            surface.color = mix(surface.color, rustColor, rust * 0.75);
        }
        surface.metallic *= 1.0 - 0.55 * rust;
        surface.roughness = mix(surface.roughness, 0.85, max(rust, 0.6 * grime));
    }

    vec4 paint = texture(_PaintableTex, vUv);
    surface.color = mix(surface.color, paint.rgb, paint.a);
    surface.metallic = mix(surface.metallic, 1.0, paint.a);
    surface.roughness = mix(surface.roughness, 0.1, paint.a);
    fragColor = shade(surface);
}
