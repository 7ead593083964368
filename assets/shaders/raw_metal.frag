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

// Rust in r, grime in g and the shade of the rust in b, baked from three octaves of value noise; a place goes
// into it by "_StainPlaceToField": xy scale, zw offset.
uniform sampler2D _StainField;
uniform vec4 _StainPlaceToField;

void main() {
    Surface surface = materialSurface();
    // A strip's u runs half the way round, its v along the section: these keep the blotches round.
    vec2 place = vUv * vec2(14.0, 22.0);
    // Clean metal has no stains to look up.
    if (_DirtyOpaque > 0.0) {
        if (_StainLoop.z > 0.0) {
            float along = (vUv.y - _StainLoop.x) / (_StainLoop.y - _StainLoop.x);
            place = vec2(vUv.x * _StainLoop.w, along * _StainLoop.z);
        }
        vec3 field = texture(_StainField, place * _StainPlaceToField.xy + _StainPlaceToField.zw).rgb;
        float rust = smoothstep(0.56, 0.8, field.r) * _DirtyOpaque;
        float grime = smoothstep(0.3, 0.8, field.g) * _DirtyOpaque;
        surface.color *= 1.0 - 0.28 * grime;
        surface.color = mix(surface.color, _StainColor.rgb * (0.8 + 0.4 * field.b), rust * 0.75);
        surface.metallic *= 1.0 - 0.55 * rust;
        surface.roughness = mix(surface.roughness, 0.85, max(rust, 0.6 * grime));
    }

    vec4 paint = texture(_PaintableTex, vUv);
    surface.color = mix(surface.color, paint.rgb, paint.a);
    surface.metallic = mix(surface.metallic, 1.0, paint.a);
    surface.roughness = mix(surface.roughness, 0.1, paint.a);
    fragColor = shade(surface);
}
