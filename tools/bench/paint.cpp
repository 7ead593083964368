#include "bench.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/backend/gpu.h"
#include "platform/paint/change_counter.h"
#include "platform/paint/material_cloner.h"
#include "platform/paint/paintable.h"

namespace bauble {
namespace {

// A ring of 6,144 triangles with a painted overlay, its texture `side` texels square.
Ref<PaintableTexture> PaintedRing(int side) {
    StartDrawing();
    const Ref<MeshRenderer> ring = Node::Create("Ring")->Add<MeshRenderer>();
    ring->mesh = kit::Torus(0.037f, 0.0075f, 128, 24).ToMesh();
    ring->materials = {kit::Metal(kit::GOLD_METAL), kit::Paint()};
    ring->node->Add<Paintable>();
    ring->node->Add<MaterialCloner>()->index = 1;
    const Ref<PaintableTexture> texture = ring->node->Add<PaintableTexture>();
    texture->slot = 1;
    texture->startColor = CLEAR;
    texture->width = texture->height = side;
    texture->SetEnabled(false);
    texture->SetEnabled(true);
    return texture;
}

void Destroy(Ref<PaintableTexture> texture) {
    texture->node->Destroy();
    Frame::Advance(1.f / 60);
}

// One stroke of a sphere, from the draw call until its last texel is written. The second argument is the
// radius in tenths of a millimetre: a spray's dab, or a sphere that covers the whole ring.
void PaintPass(benchmark::State& state) {
    const Ref<PaintableTexture> texture = PaintedRing(static_cast<int>(state.range(0)));
    PaintBrush brush = PaintBrush::Sphere({0.037f, 0, 0}, static_cast<float>(state.range(1)) / 10'000);
    for (auto _ : state) {
        brush.start = brush.end = -brush.start;
        texture->Paint(brush);
        Gpu::Finish();
    }
    Destroy(texture);
}
BENCHMARK(PaintPass)->ArgsProduct({{256, 512}, {100, 1000}})->Unit(benchmark::kMillisecond)->UseRealTime();

// One count of the changed texels with its read-back copy, until the sums are back.
void ChangeCount(benchmark::State& state) {
    const Ref<PaintableTexture> texture = PaintedRing(static_cast<int>(state.range(0)));
    const Ref<ChangeCounter> counter = texture->node->Add<ChangeCounter>();
    counter->texture = texture;
    for (auto _ : state) {
        counter->UpdateNow();
        Gpu::Finish();
    }
    Destroy(texture);
}
BENCHMARK(ChangeCount)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bauble
