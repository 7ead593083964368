#include "glass.glsl"

uniform float _Frost;

void main() { fragColor = shadeGlass(baseColor(), _Frost); }
