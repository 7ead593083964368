#include "platform/paint/paintable_texture.h"

#include "platform/backend/gpu.h"
#include "platform/paint/paintable.h"
#include "platform/paint/texture_space.h"

namespace bauble {
namespace {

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
    // Only the texels of the triangles within reach are shaded, which keeps a small brush cheap on a
    // large texture.
    const std::optional<Rect> texels =
        TexelsWithin(*renderer, slot, secondSet, current->Size(), brush.Reach());
    if (!texels) return;

    Material material("paint");
    SetBrush(material, brush);
    material.SetTexture("_PaintSource", current);
    DrawInTextureSpace(*renderer, slot, secondSet, *scratch, material, texels);
    Gpu::CopyRect(*scratch, *current, *texels);
}

void PaintableTexture::Clear(Color color) {
    if (!current) return;
    for (Texture* texture : {current.Get(), scratch.Get()}) {
        Gpu::IsStarted() ? Gpu::Fill(*texture, color) : texture->Fill(color);
    }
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
