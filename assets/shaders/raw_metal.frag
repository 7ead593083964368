// Metal as it comes from the scrap box: blotched with "_StainColor" (rust, tarnish or verdigris) and grime
// while "_DirtyOpaque" is 1, clean at 0.
// Where "_PaintableTex" is painted, its colour shows as freshly cut metal. Stains follow the UV, so they stay
// on the surface when its vertices move.
// A piece that will be bent round until its ends meet gives "_StainLoop": the v at its two ends, and how many
// blotches (a whole, even number) lie between them; its stains then run on from one end into the other.
#include "surface.glsl"

uniform float _DirtyOpaque;
uniform sampler2D _PaintableTex;
uniform vec4 _StainColor;
// x, y: the v of the two ends; z: the blotches along, 0 where nothing closes; w: the blotches across a u of 1.
uniform vec4 _StainLoop;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

// Value noise, repeating every `period` along y where that is above 0.
float noise(vec2 p, float period) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    vec2 rows = vec2(cell.y, cell.y + 1.0);
    if (period > 0.0) rows = mod(rows, period);
    return mix(mix(hash(vec2(cell.x, rows.x)), hash(vec2(cell.x + 1.0, rows.x)), f.x),
               mix(hash(vec2(cell.x, rows.y)), hash(vec2(cell.x + 1.0, rows.y)), f.x), f.y);
}

// Three octaves; a repeating one keeps whole multiples of its period, and so repeats too.
float clouds(vec2 p, float period) {
    if (period > 0.0) {
        return 0.55 * noise(p, period) + 0.3 * noise(p * 2.0 + 7.0, 2.0 * period) +
               0.15 * noise(p * 5.0 + 3.0, 5.0 * period);
    }
    return 0.55 * noise(p, 0.0) + 0.3 * noise(p * 2.3 + 7.0, 0.0) + 0.15 * noise(p * 5.1 + 3.0, 0.0);
}

void main() {
    Surface surface = materialSurface();
    // A strip's u runs half the way round, its v along the section: these keep the blotches round.
    vec2 place = vUv * vec2(14.0, 22.0);
    // Clean metal has no stains to work out, and a spot without rust no rust colour.
    if (_DirtyOpaque > 0.0) {
        float period = 0.0;
        if (_StainLoop.z > 0.0) {
            period = _StainLoop.z;
            place = vec2(vUv.x * _StainLoop.w, (vUv.y - _StainLoop.x) / (_StainLoop.y - _StainLoop.x) * period);
        }
        float rust = smoothstep(0.56, 0.8, clouds(place, period)) * _DirtyOpaque;
        float grime = smoothstep(0.3, 0.8, clouds(place * 0.5 + 11.0, 0.5 * period)) * _DirtyOpaque;
        surface.color *= 1.0 - 0.28 * grime;
        if (rust > 0.0) {
            vec3 rustColor = _StainColor.rgb * (0.8 + 0.4 * noise(place * 3.0, 3.0 * period));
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
