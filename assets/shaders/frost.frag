// The frost over a rough glass piece, drawn over its clear glass: milky where "_FrostMask" is black, gone where
// polishing has painted it white.
#include "glass.glsl"

uniform float _Frost;
uniform sampler2D _FrostMask;

void main() {
    float cleared = texture(_FrostMask, vUv).r;
    fragColor = shadeGlass(baseColor(), _Frost) * (1.0 - cleared);
}
