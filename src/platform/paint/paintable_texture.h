#pragma once

#include <memory>
#include <string>

#include "platform/paint/paint_brush.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {

// A texture of its own that can be painted, put into one property of one material slot of the MeshRenderer on
// its node. It lives while it and the node's Paintable are both enabled: then the material shows a new
// texture of `startColor`, and when either is disabled the material gets back what it had. So disabling and
// enabling either wipes the paint. Without a MaterialCloner for the slot, every renderer that shares the
// material shows the paint. A copy of the node shows the paint that the original had when it was copied.
class PaintableTexture : public Component {
public:
    static constexpr int DEFAULT_SIZE = 512;
    enum class Coordinates { First, Second };

    // The material slot and its texture property.
    int slot = 0;
    std::string property = "_MainTex";
    // Brushes that are given no texture paint those of their group.
    int group = 0;
    Color startColor = WHITE;
    // In texels; each side at least 1.
    int width = DEFAULT_SIZE;
    int height = DEFAULT_SIZE;
    // Which UV set of the mesh lays the texture out. Paint lands where a texel's triangle is in the world, so
    // triangles should not overlap in it.
    Coordinates coordinates = Coordinates::First;

    // What the material shows; empty while not live.
    Asset<Texture> Current() const { return current; }
    bool IsLive() const { return current != nullptr; }
    Ref<MeshRenderer> Renderer() const { return node->Get<MeshRenderer>(); }

    // One stroke, at once, on the GPU: a pass over the triangles of the slot laid out flat, shading only the
    // texels of those that the brush may reach. Nothing happens while the texture is not live, before drawing
    // has started, or when the brush cannot reach the mesh.
    void Paint(const PaintBrush& brush);
    // Wipes the paint to one colour.
    void Clear(Color color);
    // Red where the triangles of the slot lie in the texture, as of the mesh's last edit; empty while not
    // live. Texels beside them take the paint of their neighbours too, so that smooth sampling finds it.
    Asset<Texture> Coverage();

    COPIED_FIELDS(Component, slot, property, group, startColor, width, height, coordinates)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCopied(const Component& original) override;

private:
    friend class Paintable;

    // Both are called when nothing needs doing too.
    void goLive();
    void stop();

    Asset<Texture> current;
    // Where a stroke is shaded before it is spread into `current`.
    Asset<Texture> scratch;
    // The triangles that the last stroke reached.
    std::unique_ptr<Mesh> stroked;
    // Where `current` went, and what was there before.
    Asset<Material> shownIn;
    Asset<Texture> before;
    Asset<Texture> coverage;
    const Mesh* coveredMesh = nullptr;
    uint64_t coveredVersion = 0;
    // What `coverage` was drawn from: a mesh whose corners only move covers the same texels.
    std::vector<Vec2> coveredPlaces;
    std::vector<std::vector<uint32_t>> coveredTriangles;
};

}  // namespace bauble
