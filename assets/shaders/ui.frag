// The interface: a BOX, a GLYPH or else a picture, in its colours as authored and with premultiplied alpha.

in vec2 vUv;
in vec2 vInMask;
in vec4 vColor;
// A box: half its size, its corner radius, its blur. A glyph: its growth in x and its blur in w. A picture: its
// slot and whether it is greyed.
flat in vec4 vShape;
flat in vec2 vRim;
flat in vec4 vBorderColor;
flat in vec4 vLipColor;

uniform sampler2D _Picture0;
uniform sampler2D _Picture1;
uniform sampler2D _Picture2;
uniform sampler2D _Picture3;
uniform float _FieldRange;
uniform float _EmsAcrossAtlas;
// Half its size and its corner radius.
uniform vec3 _MaskShape;

layout(location = 0) out vec4 fragColor;

// Leaning towards the larger mipmap keeps icons crisp.
const float MIPMAP_BIAS = -0.6;

// How much of `place` one pixel spans.
float pixelSpan(vec2 place) {
    vec4 change = vec4(dFdx(place), dFdy(place));
    return max(sqrt(dot(change, change) * 0.5), 1e-6);
}

float depthInBox(vec2 place, vec2 halfSize, float radius) {
    radius = min(radius, min(halfSize.x, halfSize.y));
    vec2 beyond = abs(place) - halfSize + radius;
    return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

// Of a point `depth` inside an edge that fades over `width`.
float coverage(float depth, float width) { return clamp(depth / width + 0.5, 0.0, 1.0); }

float blurredCoverage(float depth, float pixel, float blur) {
    float covered = coverage(depth, pixel + 2.0 * blur);
    return blur > 0.0 ? covered * covered * (3.0 - 2.0 * covered) : covered;
}

#if defined(BOX)

vec4 shade() {
    float pixel = pixelSpan(vUv);
    float whole = blurredCoverage(depthInBox(vUv, vShape.xy, vShape.z), pixel, vShape.w);
    vec2 lift = vec2(0.0, vRim.y * 0.5);
    float depthInFace = depthInBox(vUv - lift, vShape.xy - lift, vShape.z);
    float face = vRim.y > 0.0 ? min(coverage(depthInFace, pixel), whole) : whole;
    float inner = vRim.x > 0.0 ? coverage(depthInFace - vRim.x, pixel) : face;
    return vColor * inner + vBorderColor * (face - inner) + vLipColor * (whole - face);
}

#elif defined(GLYPH)

vec4 shade() {
    float depth = (textureLod(_Picture0, vUv, 0.0).r * 2.0 - 1.0) * _FieldRange + vShape.x;
    // However small the text, its edge must fade out before the field does.
    float pixel = min(pixelSpan(vUv) * _EmsAcrossAtlas, 2.0 * (_FieldRange - vShape.x - vShape.w) + 1e-6);
    return vColor * blurredCoverage(depth, pixel, vShape.w);
}

#else

vec4 shade() {
    vec4 texel;
    if (vShape.x < 0.5) texel = texture(_Picture0, vUv, MIPMAP_BIAS);
    else if (vShape.x < 1.5) texel = texture(_Picture1, vUv, MIPMAP_BIAS);
    else if (vShape.x < 2.5) texel = texture(_Picture2, vUv, MIPMAP_BIAS);
    else texel = texture(_Picture3, vUv, MIPMAP_BIAS);
    vec3 color = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.59, 0.11))), vShape.y);
    return vColor * vec4(color, 1.0) * texel.a;
}

#endif

void main() {
    fragColor = shade();
#ifdef ROUNDED_MASK
    fragColor *= coverage(depthInBox(vInMask, _MaskShape.xy, _MaskShape.z), pixelSpan(vInMask));
#endif
}
