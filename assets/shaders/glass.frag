#include "glass.glsl"

uniform float _Frost;
uniform float _Face;

void main() {
#ifdef PICKS_FACES
    // Pieces drawn in one go carry each face twice, marked for the side that it shows, as a draw that culls
    // the near faces and then one that culls the far ones would show them.
    if (gl_FrontFacing != (vUv2.x > 0.5)) discard;
#endif
    fragColor = shadeGlass(baseColor(), _Frost, _Face);
}
