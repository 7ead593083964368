// The kernels of the water's flow: semi-Lagrangian advection, Jacobi iterations for viscous diffusion and
// for the pressure, the needle's push, and the projection that leaves the velocity free of divergence.
//
// Velocities are in the units of the domain, whose cells are `CellSize` wide: the inverse of the rows that
// the screen's shape gives the tank, of which the buffers hold the first. Positions for the push run from -0.5 to 0.5 across the buffer. Texels outside the
// buffers are left alone, and reads beyond the edges take the edge's value, so that the walls hold no
// pressure and let nothing through them.
layout(local_size_x = 8, local_size_y = 8) in;

uniform float Time;
uniform float CellSize;
uniform float DeltaTime;
uniform float Alpha;
uniform float Beta;
uniform float ForceExponent;
uniform vec2 ForceOrigin;
uniform vec2 ForceVector;

ivec2 Cell() { return ivec2(gl_GlobalInvocationID.xy); }

vec4 Fetch(sampler2D field, ivec2 cell) {
    return texelFetch(field, clamp(cell, ivec2(0), textureSize(field, 0) - 1), 0);
}

#ifdef KERNEL_Advect
uniform sampler2D U_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D W_out;

void main() {
    ivec2 cell = Cell();
    ivec2 size = imageSize(W_out);
    if (any(greaterThanEqual(cell, size))) return;
    vec2 velocity = Fetch(U_in, cell).xy;
    // Where the water in this cell was a frame ago, in cells.
    vec2 from = vec2(cell) + 0.5 - velocity * DeltaTime / CellSize;
    imageStore(W_out, cell, vec4(texture(U_in, from / vec2(size)).xy, 0.0, 0.0));
}
#endif

#ifdef KERNEL_Force
uniform sampler2D W_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D W_out;

void main() {
    ivec2 cell = Cell();
    ivec2 size = imageSize(W_out);
    if (any(greaterThanEqual(cell, size))) return;
    vec2 position = (vec2(cell) + 0.5) / vec2(size) - 0.5;
    float reach = exp(-ForceExponent * dot(position - ForceOrigin, position - ForceOrigin));
    imageStore(W_out, cell, vec4(Fetch(W_in, cell).xy + ForceVector * reach, 0.0, 0.0));
}
#endif

// The divergence takes forward differences and the gradient backward ones, so that the divergence of a
// gradient is the five-point Laplacian that the Jacobi iterations invert, and the projection leaves no
// divergence that they could not see.
#ifdef KERNEL_PSetup
uniform sampler2D W_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D DivW_out;
layout(rgba16f, binding = 1) uniform writeonly highp image2D P_out;

void main() {
    ivec2 cell = Cell();
    if (any(greaterThanEqual(cell, imageSize(DivW_out)))) return;
    vec2 here = Fetch(W_in, cell).xy;
    float right = Fetch(W_in, cell + ivec2(1, 0)).x, top = Fetch(W_in, cell + ivec2(0, 1)).y;
    float divergence = (right - here.x + top - here.y) / CellSize;
    imageStore(DivW_out, cell, vec4(divergence, 0.0, 0.0, 0.0));
    imageStore(P_out, cell, vec4(0.0));
}
#endif

#ifdef KERNEL_PFinish
uniform sampler2D W_in;
uniform sampler2D P_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D U_out;

void main() {
    ivec2 cell = Cell();
    if (any(greaterThanEqual(cell, imageSize(U_out)))) return;
    float here = Fetch(P_in, cell).x;
    float left = Fetch(P_in, cell - ivec2(1, 0)).x, bottom = Fetch(P_in, cell - ivec2(0, 1)).x;
    vec2 gradient = vec2(here - left, here - bottom) / CellSize;
    imageStore(U_out, cell, vec4(Fetch(W_in, cell).xy - gradient, 0.0, 0.0));
}
#endif

// One Jacobi iteration of (neighbours + Alpha b) / Beta, for a scalar and for a vector field.
#ifdef KERNEL_Jacobi1
uniform sampler2D B1_in;
uniform sampler2D X1_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D X1_out;

void main() {
    ivec2 cell = Cell();
    if (any(greaterThanEqual(cell, imageSize(X1_out)))) return;
    float neighbours = Fetch(X1_in, cell + ivec2(1, 0)).x + Fetch(X1_in, cell - ivec2(1, 0)).x +
                       Fetch(X1_in, cell + ivec2(0, 1)).x + Fetch(X1_in, cell - ivec2(0, 1)).x;
    imageStore(X1_out, cell, vec4((neighbours + Alpha * Fetch(B1_in, cell).x) / Beta, 0.0, 0.0, 0.0));
}
#endif

#ifdef KERNEL_Jacobi2
uniform sampler2D B2_in;
uniform sampler2D X2_in;
layout(rgba16f, binding = 0) uniform writeonly highp image2D X2_out;

void main() {
    ivec2 cell = Cell();
    if (any(greaterThanEqual(cell, imageSize(X2_out)))) return;
    vec2 neighbours = Fetch(X2_in, cell + ivec2(1, 0)).xy + Fetch(X2_in, cell - ivec2(1, 0)).xy +
                      Fetch(X2_in, cell + ivec2(0, 1)).xy + Fetch(X2_in, cell - ivec2(0, 1)).xy;
    imageStore(X2_out, cell, vec4((neighbours + Alpha * Fetch(B2_in, cell).xy) / Beta, 0.0, 0.0));
}
#endif
