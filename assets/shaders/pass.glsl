// What both stages know of the pass and of the thing being drawn.

layout(std140, binding = 0) uniform Pass {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    // The studio turns with the camera: x to its right, y up, z away from it.
    mat4 uWorldToStudio;
    // The camera's place with w = 1, or the direction towards an orthographic one with w = 0.
    vec4 uEye;
    vec4 uToLight;
    float uExposure;
    float uShadowStrength;
    float uShadowTexel;
    // Scaled seconds.
    float uTime;
    // The colour of the fog, with a = 1 while there is fog.
    vec4 uFogColor;
    // Where the fog starts and where it is whole, from the eye.
    vec4 uFogRange;
};

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
// The middle of the mesh and half its longest side, in its own space.
uniform vec4 uBounds;
// 1 when the material does not blend.
uniform float uOpaque;
