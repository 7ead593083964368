#include "platform/paint/paintable_texture.h"

#include "platform/backend/gpu.h"
#include "platform/paint/paintable.h"
#include "platform/paint/texture_space.h"

namespace bauble {
namespace {

// How far paint_spread.frag reads around a texel.
constexpr int SPREAD_READS = 1;

Asset<Texture> NewTexture(int width, int height, Color color) {
    auto texture = MakeAsset<Texture>(width, height);
    if (Gpu::IsStarted()) {
        Gpu::Fill(*texture, color);
    } else {
        texture->Fill(color);
    }
    return texture;
}

// The brush's values as assets/shaders/paint.frag reads them.
void SetBrush(Material& material, const PaintBrush& brush) {
    const bool isBox = brush.kind == PaintBrush::Kind::Box;
    material.SetFloat("_BrushKind", isBox ? 1 : 0);
    material.SetVector("_BrushStart", Vec4(brush.start, brush.radius));
    material.SetVector("_BrushEnd", Vec4(brush.end, 0));
    if (isBox) {
        // A flat box would take every place into its middle; this takes every place outside it.
        Mat4 worldToBox(0);
        worldToBox[3] = Vec4(1, 1, 1, 1);
        if (glm::determinant(brush.boxToWorld) != 0) worldToBox = glm::inverse(brush.boxToWorld);
        material.SetMatrix("_BrushMatrix", worldToBox);
    }
    if (brush.shape) material.SetTexture("_ShapeTex", brush.shape);
    material.SetColor("_PaintColor", brush.color);
    material.SetFloat("_Opacity", brush.opacity);
    material.SetFloat("_Hardness", brush.hardness);
    // In the order of PaintBlend.
    material.SetFloat("_BlendMode", static_cast<float>(brush.blend));
}

}  // namespace

void PaintableTexture::Paint(const PaintBrush& brush) {
    const Ref<MeshRenderer> renderer = Renderer();
    if (!current || !Gpu::IsStarted() || !renderer) return;
    const bool secondSet = coordinates == Coordinates::Second;
    // Only the texels of the triangles within reach change, which keeps a small brush cheap on a large
    // texture; around them lie those that the spread reads.
    std::vector<uint32_t> within;
    const std::optional<Rect> changed =
        TexelsWithin(*renderer, slot, secondSet, current->Size(), brush.Reach(), SPREAD_READS, &within);
    if (!changed) return;
    const Rect shaded{glm::max(changed->min - float(SPREAD_READS), Vec2(0)),
                      glm::min(changed->max + float(SPREAD_READS), current->Size())};

    // The brush leaves the texels of the triangles out of its reach as they were, so they are copied
    // rather than shaded, and only the triangles within reach are drawn.
    Material copy("paint_copy");
    copy.SetTexture("_PaintSource", current);
    // The stroke before, on this texture or another, may still be drawing.
    Gpu::AwaitPasses();
    Gpu::BeginTexturePass(*scratch, {});
    Gpu::DrawQuad(copy, nullptr, shaded);
    if (!stroked) stroked = std::make_unique<Mesh>();
    CopyTriangles(renderer->mesh->Data(), within, *stroked);
    Material stroke("paint");
    SetBrush(stroke, brush);
    stroke.SetTexture("_PaintSource", current);
    DrawInTextureSpace(*renderer, *stroked, secondSet, *scratch, stroke, shaded);

    Material spread("paint_spread");
    spread.SetTexture("_PaintSource", scratch);
    spread.SetTexture("_Coverage", Coverage());
    Gpu::AwaitPasses();
    Gpu::BeginTexturePass(*current, {});
    Gpu::DrawQuad(spread, nullptr, *changed);
}

void PaintableTexture::Clear(Color color) {
    if (!current) return;
    for (Texture* texture : {current.Get(), scratch.Get()}) {
        Gpu::IsStarted() ? Gpu::Fill(*texture, color) : texture->Fill(color);
    }
}

Asset<Texture> PaintableTexture::Coverage() {
    const Ref<MeshRenderer> renderer = Renderer();
    if (!current || !renderer || !renderer->mesh) return nullptr;
    const Mesh& mesh = *renderer->mesh;
    const bool drawn = coverage && coverage->Size() == current->Size() && coveredMesh == &mesh;
    if (drawn && coveredVersion == mesh.Version()) return coverage;
    // The texels are those that the triangles take in texture space, wherever their corners lie.
    const MeshData& data = mesh.Data();
    const std::vector<Vec2>& places = coordinates == Coordinates::Second ? data.uv2 : data.uv;
    coveredVersion = mesh.Version();
    if (drawn && places == coveredPlaces && data.submeshes == coveredTriangles) return coverage;

    if (!coverage || coverage->Size() != current->Size())
        coverage = MakeAsset<Texture>(current->Width(), current->Height(), TextureFormat::R8);
    if (Gpu::IsStarted()) {
        Gpu::Fill(*coverage, CLEAR);
        Material marker("paint_mask");
        DrawInTextureSpace(*renderer, slot, coordinates == Coordinates::Second, *coverage, marker);
    }
    coveredMesh = &mesh;
    coveredPlaces = places;
    coveredTriangles = data.submeshes;
    return coverage;
}

void PaintableTexture::OnEnable() {
    if (const Ref<Paintable> paintable = node->Get<Paintable>(); paintable && paintable->IsActiveAndEnabled())
        goLive();
}

void PaintableTexture::OnDisable() { stop(); }

void PaintableTexture::OnCopied(const Component& original) {
    const auto& source = static_cast<const PaintableTexture&>(original);
    if (!source.current) return;
    // Read back once; the second copy comes from memory.
    current = source.current->Clone();
    scratch = current->Clone();
    before = source.before;
}

void PaintableTexture::goLive() {
    const Ref<MeshRenderer> renderer = Renderer();
    if (shownIn || !renderer || slot < 0 || slot >= std::ssize(renderer->materials) ||
        !renderer->materials[slot])
        return;
    shownIn = renderer->materials[slot];
    // A copy comes with its paint, and with what its original's material had before.
    if (!current) {
        current = NewTexture(width, height, startColor);
        scratch = NewTexture(current->Width(), current->Height(), startColor);
        before = shownIn->GetTexture(property);
    }
    shownIn->SetTexture(property, current);
}

void PaintableTexture::stop() {
    if (shownIn) shownIn->SetTexture(property, before);
    shownIn = nullptr;
    before = nullptr;
    current = nullptr;
    scratch = nullptr;
}

}  // namespace bauble
