#pragma once

#include <atomic>
#include <cstdint>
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
        MarkChanged();
        return *this;
    }

    // The owner changed here, and must go to the GPU again.
    void MarkChanged() {
        isStale = true;
        MarkChangedOnGpu();
    }
    // The owner changed on the GPU, drawn into.
    void MarkChangedOnGpu() { stamp = NextStamp(); }

    std::unique_ptr<GpuObject> object;
    // The context that the object was made in.
    int context = 0;
    // The owner has changed since the last upload.
    bool isStale = true;
    // Moves on with every change on either side, and no two owners ever share one: an unchanged stamp is an
    // unchanged owner, even at an address where another once lived.
    uint64_t stamp = NextStamp();

private:
    static uint64_t NextStamp() {
        static std::atomic<uint64_t> next{0};
        return ++next;
    }
};

}  // namespace bauble
