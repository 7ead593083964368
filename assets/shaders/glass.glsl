// Tinted glass, for the premultiplied blend. Frost runs from 0, clear, to 1, milky; face is how much of the
// tint clear glass shows where it is seen square on, and grows to nearly all of it at the rim.
#include "studio.glsl"

// The face of most glass: a thin sheet, lightly tinted.
const float GLASS_FACE = 0.3;

vec4 shadeGlass(vec4 color, float frost, float face) {
    vec3 normal = surfaceNormal();
    vec3 eye = toEye();
    vec3 reflected = reflect(-eye, normal);
    float rim = grazing(normal, eye);
    float roughness = frost * 0.75;

    // The eye looks through more glass towards the rim, so the tint is denser there.
    vec3 tint = toLinear(color.rgb);
    vec3 body = mix(tint * mix(1.15, 0.65, rim), mix(tint, vec3(1.0), 0.3) * diffuseLight(normal, 1.0), frost);
    float density = mix(mix(face, 0.92, rim * rim), mix(0.72, 0.96, rim), frost);
    vec4 glass = vec4(toScreen(body), 1.0) * density;

    // Only what is bright in the room shows on glass, and the far wall shows less of it.
    float mirrored = max(environment(reflected, roughness).g - 0.75, 0.0) + highlight(reflected, roughness);
    float shine = mirrored * (0.3 + rim * 0.4) * (1.0 - frost * 0.6) + smoothstep(0.42, 0.9, rim) * 0.75;
    shine = saturate(shine) * (gl_FrontFacing ? 1.0 : 0.3);
    return mix(glass, vec4(toScreen(mix(tint, vec3(1.0), 0.8) * 1.5), 1.0), shine) * color.a;
}
