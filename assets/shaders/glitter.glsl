// Flakes of gold in a coat of paint: tiny facets, each turned its own way, that flash when they face
// between the eye and the key light.
float glitterHash(vec3 cell) { return fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

// From 0 to 1, at a place in the mesh's space, for a surface seen along `eye` with normal `normal`.
float glitter(vec3 place, vec3 normal, vec3 eye, float flakesPerUnit) {
    vec3 cell = floor(place * flakesPerUnit);
    vec3 tilt = vec3(glitterHash(cell), glitterHash(cell + 17.0), glitterHash(cell + 31.0)) - 0.5;
    vec3 facet = normalize(normal + 1.2 * tilt);
    float facing = saturate(dot(reflect(-eye, facet), normalize(vec3(0.47, 0.53, 0.45))));
    return step(0.55, glitterHash(cell + 5.0)) * pow(facing, 24.0);
}
