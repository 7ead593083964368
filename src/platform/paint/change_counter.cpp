/*
 * Counts through the GPU, then blits the painted texture into a smaller copy, and raises the event
 * last, so that listeners find both up to date.
 */
#include "platform/paint/change_counter.h"

#include "platform/backend/gpu.h"
#include "platform/base/time.h"
#include "platform/render/graphics.h"

namespace bauble {

void ChangeCounter::UpdateNow() {
    const Asset<Texture> painted = texture->Current();
    const Ref<MeshRenderer> renderer = texture->Renderer();
    // With anything missing, the former counts and copy stay and no event is raised.
    if (!painted || !renderer || !renderer->mesh || !Gpu::IsStarted()) return;

    const Gpu::TexelCount counted =
        Gpu::CountDifferingTexels(*painted, *texture->Coverage(), color, threshold);
    count = counted.differing;
    total = counted.covered;

    // Each step halves the size: 1024 with 2 steps becomes 256, and no side falls below 1.
    const int steps = std::clamp(downsampleSteps, 0, 16);
    const int width = std::max(painted->Width() >> steps, 1);
    const int height = std::max(painted->Height() >> steps, 1);
    if (!readBack || readBack->Width() != width || readBack->Height() != height)
        readBack = MakeAsset<Texture>(width, height);
    Graphics::Blit(*painted, *readBack);
    onUpdated.Raise();
}

void ChangeCounter::Start() {
    UpdateNow();
    // A texture that was not live yet is counted in the first frame in which it is.
    if (readBack) untilNext = interval;
}

void ChangeCounter::LateUpdate() {
    if ((untilNext -= Time::Delta()) > 0) return;
    // The wait starts afresh, so a long frame is not followed by extra counts.
    untilNext = interval;
    UpdateNow();
}

}  // namespace bauble
