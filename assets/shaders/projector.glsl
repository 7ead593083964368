// For materials that a Projector casts onto the surfaces in its view.
#include "fragment.glsl"

// From the world to the projector's clip space, set by the projector.
uniform mat4 _ProjectorMatrix;

// The place in the projector's picture, 0..1 across and up, and the depth 0..1 from its near plane to its far
// one. False outside its view, where nothing should be drawn.
bool projectorPlace(out vec3 place) {
    vec4 clip = _ProjectorMatrix * vec4(vWorld, 1.0);
    if (clip.w <= 0.0) return false;
    vec3 device = clip.xyz / clip.w;
    place = device * 0.5 + 0.5;
    return all(lessThanEqual(abs(device), vec3(1.0)));
}
