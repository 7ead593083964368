/*
 * Names a shader's kernels by index and gathers the values they read: one material shared by all
 * of them, and one per kernel for its textures. Dispatch hands both to the GPU with the kernel's
 * key.
 */
#include "platform/render/compute_shader.h"

#include <stdexcept>

#include "platform/backend/gpu.h"

namespace bauble {

ComputeShader::ComputeShader(std::string name, std::vector<std::string> kernels)
    : name(std::move(name)), kernels(std::move(kernels)), textures(this->kernels.size()) {
    // The parameters have been moved from by now, so the members are read; kernel "Blur" of shader
    // "glow" gets the key "glow#Blur".
    for (const std::string& kernel : this->kernels) keys.push_back(this->name + "#" + kernel);
}

bool ComputeShader::IsSupported() { return Gpu::IsStarted() && Gpu::SupportsCompute(); }

int ComputeShader::FindKernel(std::string_view kernel) const {
    const auto found = std::ranges::find(kernels, kernel);
    return found == kernels.end() ? -1 : static_cast<int>(found - kernels.begin());
}

void ComputeShader::SetTexture(int kernel, std::string_view property, Asset<Texture> texture) {
    // The -1 of a failed FindKernel throws here too.
    textures.at(kernel).SetTexture(property, std::move(texture));
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) const {
    // Checked before support, so that a wrong index throws even where compute cannot run.
    if (kernel < 0 || kernel >= KernelCount()) {
        throw std::out_of_range(name + " has no kernel " + std::to_string(kernel));
    }
    if (!IsSupported()) return;
    Gpu::DispatchCompute({.shader = name,
                          .kernel = kernels[kernel],
                          .key = keys[kernel],
                          .values = &shared,
                          .textures = &textures[kernel],
                          .groups = {groupsX, groupsY, groupsZ}});
}

}  // namespace bauble
