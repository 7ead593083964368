// The frost over a rough glass piece, drawn over its clear glass: milky where "_FrostMask" is black, gone where
// it is white, and gone from each vertex whose second UV set's u says that it is polished.
#include "glass.glsl"

uniform float _Frost;
uniform sampler2D _FrostMask;

void main() {
    float cleared = max(texture(_FrostMask, vUv).r, vUv2.x);
    fragColor = shadeGlass(baseColor(), _Frost, GLASS_FACE) * (1.0 - cleared);
}
