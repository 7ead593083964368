/*
 * Builds the scene that other drawn frames are measured against and registers a benchmark of it.
 * The builder is separate from the benchmark, so other code can set up the same scene and time it
 * in its own process. It leaves its nodes alive, and whoever calls it must destroy them.
 */
#include "bench.h"
#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {
namespace {

// Turns the ring a little in every frame, so that each frame is drawn anew rather than shown again.
class Turning : public Component {
private:
    void Update() override { node->Rotate({0, 0, 0.5f}); }
};

Ref<Node> addModel(const kit::Shape& shape, Asset<Material> material) {
    const Ref<MeshRenderer> renderer = Node::Create("Model")->Add<MeshRenderer>();
    renderer->mesh = shape.ToMesh();
    renderer->SetMaterial(std::move(material));
    renderer->castsShadow = false;
    return renderer->node;
}

void BareFrame(benchmark::State& state) {
    state.counters["triangles"] = BuildBareFrame();
    MeasureFrames(state, Frame::Draw::Yes);
}
BENCHMARK(BareFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int BuildBareFrame() {
    StartDrawing();
    Node::Create("Camera")->Add<Camera>();
    addModel(kit::Quad({20, 20}).Moved({0, 0, 8}), kit::Unlit(Color::Hex(0xC9B6FF)));
    // 200 by 100 cells of two triangles each make the 40,000.
    const kit::Shape ring = kit::Torus(1, 0.45f, 200, 100).Turned({60, 0, 0});
    const Ref<Node> model = addModel(ring, kit::Metal(kit::GOLD_METAL));
    model->SetPosition({0, 0, 5});
    model->Add<Turning>();
    // Three indices make a triangle. The backdrop is not counted.
    return static_cast<int>(ring.triangles.size() / 3);
}

}  // namespace bauble
