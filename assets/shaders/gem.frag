// A cut stone. The ray that enters a facet is bounced off imagined facets on the far side, so each real facet
// breaks into shards that flash as the stone turns.
#include "studio.glsl"

const float REFRACTION = 1.0 / 1.7;
const float DISPERSION = 0.11;
const float SECTOR = 6.2831853 / 8.0;

// The normal of the imagined facet in that direction from the middle: rings of eight, each half a step on.
vec3 innerFacet(vec3 direction) {
    float ring = floor(direction.y * 2.5) + 0.5;
    float twist = ring * 0.5;
    float angle = (floor(atan(direction.z, direction.x + 1e-6) / SECTOR + twist) + 0.5 - twist) * SECTOR;
    return normalize(vec3(cos(angle), ring * 0.55, sin(angle)));
}

// Small lamps all around, for the stone to catch.
float lamps(vec3 direction) {
    vec3 wave = sin(direction * vec3(5.3, 4.1, 6.2) + direction.yzx * 3.0 + vec3(0.6, 1.1, 2.3));
    return 0.5 + (wave.x + wave.y + wave.z) * 0.22;
}

void main() {
    vec4 base = baseColor();
    vec3 normal = surfaceNormal();
    vec3 eye = toEye();

    // In the stone's own space, as if it were a ball of radius 1.
    vec3 ray = normalize(refract(-eye, normal, REFRACTION) * uNormalMatrix);
    vec3 entry = (vLocal - uBounds.xyz) / uBounds.w;
    vec3 facet = innerFacet(normalize(entry + ray * 0.75));
    vec3 leaving = toStudio(normalize(uNormalMatrix * reflect(ray, facet)));

    vec3 split = vec3(DISPERSION, -DISPERSION, 0.0) * 0.5;
    vec3 caught = clamp(vec3(lamps(leaving + split), lamps(leaving), lamps(leaving - split)), 0.0, 1.0);
    vec3 tint = toLinear(base.rgb);
    vec3 deep = tint * mix(base.rgb, vec3(0.7, 0.75, 1.0), 0.3);
    vec3 light = mix(deep * 0.26, tint * 1.7, caught * caught.g) + smoothstep(0.7, 0.95, caught) * 0.8;
    light *= 0.8 + 0.35 * dot(normal, uToLight.xyz);

    vec3 reflected = reflect(-eye, normal);
    float rim = grazing(normal, eye);
    light += environment(reflected, 0.1) * mix(tint * 0.14 + 0.015, vec3(0.4), rim * rim * rim);
    light += highlight(reflected, 0.25) * 0.5;
    fragColor = vec4(toScreen(light), max(base.a, uOpaque));
}
