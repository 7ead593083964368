// Casts the main texture, tinted by the colour, across the projector's view.
#include "projector.glsl"

void main() {
    vec3 place;
    if (!projectorPlace(place)) discard;
#ifdef HAS_MAIN_TEX
    fragColor = _Color * texture(_MainTex, place.xy);
#else
    fragColor = _Color;
#endif
}
