#pragma once

#include <memory>

namespace bauble {

// What the backend keeps on the GPU for one mesh or texture. Its destructor releases that.
struct GpuObject {
    virtual ~GpuObject() = default;
};

// Owns a GpuObject, made on first use. A copy of the owner starts without one.
struct GpuCopy {
    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        isStale = true;
        return *this;
    }

    std::unique_ptr<GpuObject> object;
    // The owner has changed since the last upload.
    bool isStale = true;
};

}  // namespace bauble
