#pragma once

#include "platform/render/draw_item.h"
#include "platform/ui/canvas_sheet.h"
#include "platform/ui/ui_mesh.h"

namespace bauble {

// Turns graphics into one mesh and few draw calls. Boxes, glyphs and pictures each have a lean variant of the
// shader; a polygon joins an earlier batch of its variant whenever it covers nothing that is drawn in
// between.
class UiBatcher {
public:
    // Forgets what was added.
    void Begin(const Canvas& root);
    // Nothing added with a lower `sortOrder` may follow.
    void Add(Graphic& graphic, const UiInheritance& inherited, int sortOrder);
    // The items last until the next Begin.
    void Submit(DrawList& list);
    // Whether a polygon added since Begin hides all of the canvas: opaque, upright, unmasked at the corners
    // and in the canvas's plane, whatever is drawn before it.
    bool CoversCanvas() const { return coversCanvas; }

private:
    struct Batch {
        UiBrush::Kind kind;
        const Mask* roundedMask;
        int sortOrder;
        Material material;
        std::vector<const Texture*> textures;
        // One box for each run of polygons of one graphic.
        std::vector<Rect> covered;
        const Graphic* lastGraphic = nullptr;
    };

    // What the polygons of one graphic share.
    struct Source {
        const Graphic* graphic;
        const Mask* roundedMask;
        Color tint;
        bool greyed;
        int sortOrder;
    };

    size_t batchFor(const UiBrush& brush, const Source& source, const Rect& box);
    Material materialFor(UiBrush::Kind kind, const Mask* roundedMask) const;
    void addPolygon(std::span<const UiVertex> corners, const UiBrush& brush, const Source& source);

    // Whether the polygon fades out before its edges, or they lie beyond the canvas.
    bool isSmooth(std::span<const UiVertex> corners, const UiBrush& brush, const Rect& box) const;
    bool isUprightOverCanvas(std::span<const UiVertex> corners, const Rect& box) const;
    bool boxCoversCanvas(std::span<const UiVertex> corners, const UiBrush& brush, const Rect& box) const;
    bool coversAll(std::span<const UiVertex> corners, const UiBrush& brush, const Source& source,
                   const Rect& box) const;

    Rect canvasRect;
    Mat4 canvasToWorld{1};
    Mat4 worldToCanvas{1};
    bool isInWorld = false;
    bool coversCanvas = false;
    // In the root canvas's space, with a submesh for each batch.
    Mesh mesh;
    std::vector<Batch> batches;
};

}  // namespace bauble
