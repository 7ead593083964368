#pragma once

#include "platform/base/event.h"
#include "platform/paint/paintable_texture.h"

namespace bauble {

// Counts, on the GPU, the texels of a painted texture that differ from `color`, among those that its mesh
// covers, so texels that no triangle shows are left out. It counts when it starts, and after the updates of
// each frame in which `interval` has passed, while it is enabled and the texture is live; each count raises
// `onUpdated`. With a texture that starts as `color`, the ratio is the share of the surface painted; with one
// that starts otherwise, it falls as a brush paints `color` back.
class ChangeCounter : public Component {
public:
    Ref<PaintableTexture> texture;
    // Transparent black, as most paint starts.
    Color color = CLEAR;
    // A texel differs when one of its channels lies further than this from `color`'s.
    float threshold = 1.0f / 32;
    // The read-back texture is halved this many times in each direction.
    int downsampleSteps = 0;
    // Seconds between counts; 0 counts in every frame.
    float interval = 0.1f;
    Event<> onUpdated;

    // As of the last count.
    int64_t Count() const { return count; }
    int64_t Total() const { return total; }
    // From 0 to 1; 0 before the first count, and for a mesh that covers no texel.
    float Ratio() const { return total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0; }
    // A copy of the texture as of the last count, kept on the GPU until its pixels are read; empty before it.
    Asset<Texture> ReadBack() const { return readBack; }

    // Counts now, even when disabled.
    void UpdateNow();

    COPIED_FIELDS(Component, texture, color, threshold, downsampleSteps, interval, onUpdated, count, total)

protected:
    void Start() override;

private:
    void LateUpdate() override;

    int64_t count = 0;
    int64_t total = 0;
    float untilNext = 0;
    Asset<Texture> readBack;
};

}  // namespace bauble
