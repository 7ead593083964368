// The light that everything stands in: a key light, its shadows, and a room with soft boxes to reflect.
#include "fragment.glsl"

uniform highp sampler2DShadow uShadowMap;

// Together they come to about 1 on a bench top, so that a colour shows as authored. Shade leans to lilac.
const vec3 KEY_LIGHT = vec3(0.47, 0.53, 0.45);
const vec3 SKY_LIGHT = vec3(0.62, 0.56, 0.65);
const vec3 GROUND_LIGHT = vec3(0.50, 0.40, 0.43);
const vec3 FILL_LIGHT = vec3(0.17, 0.18, 0.17);

// A gamma of 2 is near enough to sRGB, returns a colour unchanged, and costs the software driver little.
vec3 toLinear(vec3 color) { return color * color; }

// Towards the fog's colour with distance from the eye.
vec3 fogged(vec3 color) {
    if (uFogColor.a <= 0.0) return color;
    float distance = uEye.w > 0.0 ? length(vWorld - uEye.xyz) : 0.0;
    float span = max(uFogRange.y - uFogRange.x, 1e-4);
    return mix(color, uFogColor.rgb, saturate((distance - uFogRange.x) / span) * uFogColor.a);
}

// From linear light to the screen, through the fog. Pastels pass unchanged; only what is brighter rolls off
// towards white.
vec3 toScreen(vec3 light) {
    const float KNEE = 0.86;
    const float ROOM = 1.0 - KNEE;
    light *= uExposure;
    float peak = max(max(light.r, light.g), max(light.b, KNEE));
    float rolled = 1.0 - ROOM * ROOM / (peak - KNEE + ROOM);
    float bleach = saturate((peak - 1.1) * 0.16);
    return fogged(sqrt(max(mix(light * (rolled / peak), vec3(rolled), bleach), 0.0)));
}

vec3 toEye() { return normalize(uEye.xyz - vWorld * uEye.w); }

// Of the side that is seen.
vec3 surfaceNormal() { return normalize(gl_FrontFacing ? vNormal : -vNormal); }

vec3 toStudio(vec3 direction) { return mat3(uWorldToStudio) * direction; }

float shadowTap(float u, float v) { return texture(uShadowMap, vec3(u, v, vShadow.z - 0.0012)); }

// How much of the key light arrives, from 0 to 1.
float keyVisibility() {
#ifdef HAS_SHADOWS
    // Shadows fade out towards the edge of the map, and beyond it a wall or a floor costs no taps.
    vec3 off = abs(vShadow - 0.5);
    float inside = saturate((0.5 - max(off.x, max(off.y, off.z))) * 14.0);
    if (inside <= 0.0) return 1.0;
    // Four weighted taps make a tent over 4 x 4 texels, which also evens out the chequered shadow of glass.
    vec2 size = vec2(textureSize(uShadowMap, 0));
    vec2 place = vShadow.xy * size + 0.5;
    vec2 part = fract(place);
    vec2 corner = place - part - 0.5;
    vec2 share = 0.25 + 0.5 * part;
    vec2 low = (corner + (2.0 - part) / (3.0 - 2.0 * part) - 1.0) / size;
    vec2 high = (corner + part / (1.0 + 2.0 * part) + 1.0) / size;
    float lit = mix(mix(shadowTap(low.x, low.y), shadowTap(high.x, low.y), share.x),
                    mix(shadowTap(low.x, high.y), shadowTap(high.x, high.y), share.x), share.y);
    return 1.0 - (1.0 - lit) * inside * uShadowStrength;
#else
    return 1.0;
#endif
}

// What a matt white surface gives back.
vec3 diffuseLight(vec3 normal, float visibility) {
    float key = saturate(dot(normal, uToLight.xyz) * 0.95 + 0.05);
    float fill = saturate(dot(toStudio(normal), vec3(0.3, 0.0, -0.95)));
    return mix(GROUND_LIGHT, SKY_LIGHT, normal.y * 0.5 + 0.5) + KEY_LIGHT * (key * visibility) +
           FILL_LIGHT * fill;
}

// Rises from 0 to 1 as `value` passes 0, over a width of 1 / sharpness.
float edge(float value, float sharpness) {
    float t = saturate(value * sharpness + 0.5);
    return t * t * (3.0 - 2.0 * t);
}

// A panel that stands in the direction `facing`; `spread` is the cosine of half its width.
float softBox(vec2 around, float height, vec2 facing, float spread, float bottom, float top, float sharpness) {
    return edge(dot(around, facing) - spread, sharpness * 2.0) *
           edge(min(height - bottom, top - height), sharpness);
}

// The room as seen along a direction in the world, blurred by roughness. Its dark walls are what makes metal
// read as metal.
vec3 environment(vec3 direction, float roughness) {
    vec3 d = toStudio(direction);
    float sharpness = 1.0 / (0.05 + roughness * roughness * 2.2);
    vec2 around = d.xz * inversesqrt(dot(d.xz, d.xz) + 1e-4 + roughness * roughness * 0.25);

    vec3 walls = mix(vec3(0.09, 0.06, 0.12), vec3(0.95, 0.95, 1.05), saturate(d.y * 1.15));
    vec3 bench = mix(vec3(0.26, 0.18, 0.18), vec3(0.88, 0.74, 0.66), saturate(-d.y * 1.5 - 0.1));
    vec3 room = mix(bench, walls, edge(d.y + 0.08, sharpness * 0.6));

    vec3 boxes = vec3(2.7, 2.55, 2.3) * softBox(around, d.y, vec2(-0.74, -0.67), 0.86, -0.3, 0.86, sharpness) +
                 vec3(1.3, 1.45, 1.7) * softBox(around, d.y, vec2(0.9, -0.44), 0.93, -0.55, 0.72, sharpness) +
                 vec3(1.1, 1.0, 1.05) * softBox(around, d.y, vec2(0.2, 0.98), 0.8, 0.3, 0.8, sharpness) +
                 vec3(0.7, 0.66, 0.64) * softBox(around, d.y, vec2(0.15, -0.99), 0.965, -0.8, 0.45, sharpness);
    return mix(room + boxes, vec3(0.62, 0.58, 0.6), roughness * roughness * 0.75);
}

// The key light's own spot in a reflection.
float highlight(vec3 reflected, float roughness) {
    float width = 0.004 + roughness * roughness * 0.45;
    float falloff = width / (width + 1.0 - min(dot(reflected, uToLight.xyz), 1.0));
    return falloff * falloff * falloff * (0.3 / (width + 0.015)) * (1.0 - roughness * 0.8);
}

// From 0 where a surface faces the eye to 1 at its rim.
float grazing(vec3 normal, vec3 eye) { return 1.0 - saturate(abs(dot(normal, eye))); }
