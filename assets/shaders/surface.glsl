// The lit shader, to be varied. A variant includes this file, changes what it likes and shades the result:
//
//     void main() {
//         Surface surface = materialSurface();
//         surface.color = mix(surface.color, _DirtColor.rgb, texture(_DirtMask, vUv2).r);
//         fragColor = shade(surface);
//     }
#include "studio.glsl"

uniform float _Metallic;
uniform float _Roughness;
uniform vec4 _EmissionColor;

// Colours are as authored, and the normal is a unit vector in the world.
struct Surface {
    vec3 color;
    float alpha;
    float metallic;
    float roughness;
    vec3 emission;
    vec3 normal;
};

Surface materialSurface() {
    vec4 base = baseColor();
    return Surface(base.rgb, base.a, _Metallic, _Roughness, _EmissionColor.rgb, surfaceNormal());
}

// The colour for the screen, with straight alpha.
vec4 shade(Surface surface) {
    vec3 albedo = toLinear(surface.color);
    vec3 eye = toEye();
    vec3 reflected = reflect(-eye, surface.normal);
    float visibility = keyVisibility();
    float rim = grazing(surface.normal, eye);
    float fresnel = rim * rim * rim * rim * (1.0 - surface.roughness);

    vec3 mirrored = environment(reflected, surface.roughness) * (0.75 + 0.25 * visibility) +
                    highlight(reflected, surface.roughness) * visibility;
    float coat = 0.08 * (1.0 - surface.roughness * 0.6) + fresnel * 0.4;
    vec3 paint = albedo * diffuseLight(surface.normal, visibility) * (1.0 - coat * 0.6) +
                 mirrored * (coat * saturate(0.3 + mirrored.g * 0.5));
    // Dim reflections have been round the metal more than once, which deepens its colour.
    vec3 tint = albedo * mix(surface.color, vec3(1.0), saturate(mirrored.g * 0.8));
    vec3 metal = (mirrored + 0.05) * mix(tint, vec3(1.0), fresnel * 0.5);

    vec3 light = mix(paint, metal, surface.metallic) + toLinear(surface.emission);
    return vec4(toScreen(light), max(surface.alpha, uOpaque));
}
