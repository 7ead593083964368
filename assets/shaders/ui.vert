// The interface. It borrows a mesh's streams: the tangent is the shape (see ui.frag), the normal is a box's
// border width, lip height and their two alphas, and the second UV set is their two colours.
#include "pass.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aRim;
layout(location = 2) in vec4 aShape;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aRimColors;
layout(location = 5) in vec4 aColor;

uniform mat4 _ToMask;

out vec2 vUv;
out vec2 vInMask;
// The colours are premultiplied.
out vec4 vColor;
flat out vec4 vShape;
flat out vec2 vRim;
flat out vec4 vBorderColor;
flat out vec4 vLipColor;

vec3 unpack(float bytes) { return vec3(uvec3(bytes) >> uvec3(16, 8, 0) & 255u) / 255.0; }

void main() {
    vec2 rimAlphas = unpack(aRim.z).xy;
    vUv = aUv;
    vInMask = (_ToMask * vec4(aPosition, 1.0)).xy;
    vColor = vec4(aColor.rgb, 1.0) * clamp(aColor.a, 0.0, 1.0);
    vShape = aShape;
    vRim = aRim.xy;
    vBorderColor = vec4(unpack(aRimColors.x), 1.0) * rimAlphas.x;
    vLipColor = vec4(unpack(aRimColors.y), 1.0) * rimAlphas.y;
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
