// The start of every fragment shader. Colours come in and go out as authored, in sRGB.
#include "pass.glsl"

// vLocal and vTangent are in the mesh's own space, vWorld and vNormal in the world.
in vec3 vLocal;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vTangent;
in vec2 vUv;
in vec2 vUv2;
in vec4 vColor;
in vec3 vShadow;

uniform vec4 _Color;
uniform sampler2D _MainTex;

layout(location = 0) out vec4 fragColor;

float saturate(float value) { return clamp(value, 0.0, 1.0); }

// The material's colour, the vertex colour and the main texture together.
vec4 baseColor() {
#ifdef HAS_MAIN_TEX
    return _Color * vColor * texture(_MainTex, vUv);
#else
    return _Color * vColor;
#endif
}
