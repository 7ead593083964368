#include "glass.glsl"

uniform float _Frost;
uniform float _Face;

void main() { fragColor = shadeGlass(baseColor(), _Frost, _Face); }
