// The start of every vertex shader.
#include "pass.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aColor;

out vec3 vLocal;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vTangent;
out vec2 vUv;
out vec2 vUv2;
out vec4 vColor;
out vec3 vShadow;

// An overlay must land on exactly the depth of what it covers.
invariant gl_Position;

// In texels. Looking for shadows a little off the surface keeps it from shading itself.
const float SHADOW_LIFT = 2.2;

// Places a vertex that is given in the mesh's space, and hands on all that fragment.glsl declares.
void emitVertex(vec3 position, vec3 normal) {
    vec4 world = uModel * vec4(position, 1.0);
    vec3 turned = uNormalMatrix * normal;
    vLocal = position;
    vWorld = world.xyz;
    vNormal = turned * inversesqrt(max(dot(turned, turned), 1e-20));
    vTangent = aTangent;
    vUv = aUv;
    vUv2 = aUv2;
    vColor = aColor;
    vShadow = (uWorldToShadow * vec4(vWorld + vNormal * (uShadowTexel * SHADOW_LIFT), 1.0)).xyz;
    gl_Position = uViewProjection * world;
}
