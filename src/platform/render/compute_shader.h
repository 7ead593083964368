#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/material.h"

namespace bauble {

// A compute shader of assets/shaders/<name>.comp holding several kernels: kernel K is the file built with
// KERNEL_K defined. Floats and vectors are shared by all kernels; textures are set for one kernel, as a
// kernel binds them. A texture reaches a `sampler2D` uniform of its name to be read smoothly, or an
// `image2D` (whose binding the shader states) to be read and written at any texel; a texture written so is
// newer on the GPU than here, and its pixels come back when they are next read.
class ComputeShader {
public:
    ComputeShader(std::string name, std::vector<std::string> kernels);

    // Whether kernels can run at all: drawing has started on a GPU that offers compute.
    static bool IsSupported();

    // The index that Dispatch and SetTexture take, or -1 for a kernel it does not hold.
    int FindKernel(std::string_view kernel) const;
    int KernelCount() const { return static_cast<int>(kernels.size()); }

    void SetFloat(std::string_view property, float value) { shared.SetFloat(property, value); }
    void SetVector(std::string_view property, Vec4 value) { shared.SetVector(property, value); }
    void SetTexture(int kernel, std::string_view property, Asset<Texture> texture);

    // Runs the kernel in that many groups, after all that was asked of the GPU before. Does nothing while
    // compute is not supported. A kernel that fails to build, or whose texture is unset, is a fault.
    void Dispatch(int kernel, int groupsX, int groupsY, int groupsZ = 1) const;

private:
    std::string name;
    std::vector<std::string> kernels;
    // The shader's name and each kernel's, by which the GPU keeps its programs.
    std::vector<std::string> keys;
    Material shared;
    std::vector<Material> textures;
};

}  // namespace bauble
