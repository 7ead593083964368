#include "bench.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {
namespace {

void addModel(const kit::Shape& shape, Asset<Material> material) {
    const Ref<MeshRenderer> renderer = Node::Create("Model")->Add<MeshRenderer>();
    renderer->mesh = shape.ToMesh();
    renderer->SetMaterial(std::move(material));
    renderer->castsShadow = false;
}

// The yardstick for every drawn frame: a full-screen backdrop and 40,000 lit triangles, multisampled.
void BareFrame(benchmark::State& state) {
    StartDrawing();
    Node::Create("Camera")->Add<Camera>();
    addModel(kit::Quad({20, 20}).Moved({0, 0, 8}), kit::Unlit(Color::Hex(0xC9B6FF)));
    const kit::Shape ring = kit::Torus(1, 0.45f, 200, 100).Turned({60, 0, 0}).Moved({0, 0, 5});
    addModel(ring, kit::Metal(kit::GOLD_METAL));
    state.counters["triangles"] = static_cast<double>(ring.triangles.size()) / 3;
    MeasureFrames(state, Frame::Draw::Yes);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace bauble
