// Counts the texels of a painted texture that its mesh covers, and those of them that differ from a colour.
layout(local_size_x = 16, local_size_y = 16) in;

uniform sampler2D uTexture;
// Red above a half where the mesh lies.
uniform sampler2D uMask;
uniform vec4 uReference;
uniform float uThreshold;

layout(std430, binding = 0) buffer Counts {
    uint differing;
    uint covered;
};

shared uint groupDiffering;
shared uint groupCovered;

void main() {
    if (gl_LocalInvocationIndex == 0u) {
        groupDiffering = 0u;
        groupCovered = 0u;
    }
    barrier();

    ivec2 place = ivec2(gl_GlobalInvocationID.xy);
    if (all(lessThan(place, textureSize(uTexture, 0))) && texelFetch(uMask, place, 0).r > 0.5) {
        atomicAdd(groupCovered, 1u);
        vec4 difference = abs(texelFetch(uTexture, place, 0) - uReference);
        if (max(max(difference.r, difference.g), max(difference.b, difference.a)) > uThreshold) {
            atomicAdd(groupDiffering, 1u);
        }
    }
    barrier();

    // One addition to memory for each group rather than one for each texel.
    if (gl_LocalInvocationIndex == 0u) {
        atomicAdd(differing, groupDiffering);
        atomicAdd(covered, groupCovered);
    }
}
