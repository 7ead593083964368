// One stroke of a brush in texture space: the texel at vWorld is covered by a sphere, a capsule or a box,
// and the brush's colour is blended over what the texture held.
#include "fragment.glsl"

// What the texture held before this stroke, of the same size as the target.
uniform sampler2D _PaintSource;
// 0: the capsule from _BrushStart to _BrushEnd with radius _BrushStart.w (a sphere when they meet).
// 1: the box that _BrushMatrix takes to -0.5..0.5, with _ShapeTex over its x and y.
uniform int _BrushKind;
uniform vec4 _BrushStart;
uniform vec4 _BrushEnd;
uniform mat4 _BrushMatrix;
uniform sampler2D _ShapeTex;
uniform vec4 _PaintColor;
uniform float _Opacity;
// From 0, fading from the middle out, to 1, a hard edge.
uniform float _Hardness;
// 0: over, with straight alpha. 1: replace, alpha too. 2: add.
uniform int _BlendMode;

// How far the capsule reaches this texel, from 0 to 1.
float capsuleCover() {
    vec3 along = _BrushEnd.xyz - _BrushStart.xyz;
    float share = saturate(dot(vWorld - _BrushStart.xyz, along) / max(dot(along, along), 1e-20));
    float reach = length(vWorld - _BrushStart.xyz - along * share) / max(_BrushStart.w, 1e-20);
    return saturate((1.0 - reach) / max(1.0 - _Hardness, 1e-4));
}

void main() {
    vec4 before = texelFetch(_PaintSource, ivec2(gl_FragCoord.xy), 0);
    vec4 color = _PaintColor;
    float cover = 0.0;
    if (_BrushKind == 0) {
        cover = capsuleCover();
    } else {
        vec3 place = (_BrushMatrix * vec4(vWorld, 1.0)).xyz;
        vec4 shape = texture(_ShapeTex, place.xy + 0.5);
        color.rgb *= shape.rgb;
        cover = all(lessThanEqual(abs(place), vec3(0.5))) ? shape.a : 0.0;
    }
    float share = saturate(cover * _Opacity);

    if (_BlendMode == 1) {
        fragColor = mix(before, color, share);
    } else if (_BlendMode == 2) {
        fragColor = min(before + color * share, vec4(1.0));
    } else {
        float added = color.a * share;
        float alpha = added + before.a * (1.0 - added);
        vec3 mixed = color.rgb * added + before.rgb * before.a * (1.0 - added);
        fragColor = vec4(alpha > 0.0 ? mixed / alpha : before.rgb, alpha);
    }
}
