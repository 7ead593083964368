/*
 * Clips each graphic's polygons to its masks in the root canvas's space and gathers them in one
 * mesh, with a submesh for each batch. `Begin` sets the matrices and empties the batches, so it
 * comes before any `Add`. `Add` hands what is left of each polygon to `addPolygon`, which lets
 * `batchFor` choose the batch and then appends the vertices. `Submit` comes last and makes one
 * draw item for each batch. On the way, a polygon that hides the whole canvas is noted in
 * `coversCanvas`.
 */
#include "platform/ui/ui_batcher.h"

#include <utility>

#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace bauble {
namespace {

// The samplers of assets/shaders/ui.frag.
constexpr std::array<std::string_view, 4> PICTURE_SLOTS = {"_Picture0", "_Picture1", "_Picture2",
                                                           "_Picture3"};

// How far apart in a canvas's units two places may lie and count as one: a hundredth of a pixel at most.
constexpr float ROUNDING = 1e-3f;

// Rectangles that merely share an edge do not overlap, so tiles laid side by side do not keep each
// other out of an earlier batch.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

Color Greyed(Color color) {
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

// Three channels as one whole number, which a float holds exactly.
float Pack(float first, float second, float third) {
    // The channels take a byte each: (1, 0, 0) becomes 255 * 65536 = 16711680. The largest result
    // is 2^24 - 1, still within the whole numbers a float holds exactly.
    const auto byte = [](float value) { return std::round(Clamp01(value) * 255); };
    return (byte(first) * 256 + byte(second)) * 256 + byte(third);
}

// Appends the four sides of a rectangle, as planes of the space that `toRect` starts from.
void AddSides(std::vector<Vec4>& planes, const Rect& rect, const Mat4& toRect) {
    // Each plane is positive on the inner side: with `rect.max.x` at 10, the second gives 10 - x.
    for (Vec4 side : {Vec4(1, 0, 0, -rect.min.x), Vec4(-1, 0, 0, rect.max.x), Vec4(0, 1, 0, -rect.min.y),
                      Vec4(0, -1, 0, rect.max.y)}) {
        // A vector on the left of the matrix carries the plane back into the starting space
        // without an inverse, since dot(side, toRect * p) equals dot(side * toRect, p).
        planes.push_back(side * toRect);
    }
}

}  // namespace

void UiBatcher::Begin(const Canvas& root) {
    canvasToWorld = root.node->LocalToWorld();
    worldToCanvas = root.node->WorldToLocal();
    isInWorld = root.mode == Canvas::Mode::World;
    canvasRect = root.GetRect()->LocalRect();
    mesh.Edit() = {};
    batches.clear();
    coversCanvas = false;
}

void UiBatcher::Add(Graphic& graphic, const UiInheritance& inherited, int sortOrder) {
    Source source{&graphic, nullptr, graphic.tint.WithAlpha(graphic.tint.a * inherited.alpha),
                  inherited.greyed, sortOrder};
    // Nothing would show, so the graphic is left out before its mesh is built.
    if (source.tint.a * graphic.color.a <= 0) return;
    std::vector<Vec4> maskSides;
    // The straight sides of all masks are cut here. Rounded corners are left to the shader, and
    // the material has room for one such mask: the last in the list with a corner radius.
    for (const Mask* mask : inherited.masks) {
        AddSides(maskSides, mask->ShownRect(), mask->node->WorldToLocal() * canvasToWorld);
        if (mask->cornerRadius > 0) source.roundedMask = mask;
    }

    UiMesh shapes;
    graphic.FillMesh(shapes);
    const Mat4 toCanvas = worldToCanvas * graphic.node->LocalToWorld();
    // In the canvas's space, polygons of graphics that are placed differently can share one mesh
    // and one matrix.
    for (UiVertex& vertex : shapes.vertices) vertex.position = toCanvas * Vec4(vertex.position, 1);
    std::vector<UiVertex> corners;
    for (const UiMesh::Polygon& polygon : shapes.polygons) {
        const auto whole = std::span(shapes.vertices).subspan(polygon.firstVertex, polygon.vertexCount);
        // Clipping edits its corners in place, so it works on a copy.
        corners.assign(whole.begin(), whole.end());
        for (Vec4 side : maskSides) ClipPolygon(corners, side);
        if (corners.size() >= 3) addPolygon(corners, polygon.brush, source);
    }
}

// Items of one mesh and one order are drawn as they were submitted.
void UiBatcher::Submit(DrawList& list) {
    for (size_t i = 0; i < batches.size(); ++i) {
        // The items point at the mesh and into `batches`, which may move its elements when it
        // grows; a later `Add` would leave them dangling.
        list.push_back({.mesh = &mesh,
                        .submesh = int(i),
                        .material = &batches[i].material,
                        .matrix = canvasToWorld,
                        .sortOrder = batches[i].sortOrder});
    }
}

// Walks back from the newest batch of this order and remembers the earliest one that suits,
// stopping at the first that the box overlaps. Given the batches box, glyph, box, a new glyph
// joins the second if it is clear of the third; if it overlaps the third, it opens a fourth.
size_t UiBatcher::batchFor(const UiBrush& brush, const Source& source, const Rect& box) {
    std::optional<size_t> earliest;
    for (size_t i = batches.size(); i-- > 0 && batches[i].sortOrder == source.sortOrder;) {
        const Batch& batch = batches[i];
        // Boxes and glyphs put nothing in `textures`, so this limits pictures only.
        const bool hasSlot = batch.textures.size() < PICTURE_SLOTS.size() ||
                             std::ranges::count(batch.textures, brush.texture.Get()) > 0;
        // Tested before the overlap, because a polygon may join the very batch it overlaps: within
        // a batch the later triangles are drawn over the earlier ones.
        if (batch.kind == brush.kind && batch.roundedMask == source.roundedMask && hasSlot) earliest = i;
        if (std::ranges::any_of(batch.covered, [&](const Rect& other) { return Overlap(box, other); })) break;
    }
    if (earliest) return *earliest;
    batches.push_back(
        {brush.kind, source.roundedMask, source.sortOrder, materialFor(brush.kind, source.roundedMask)});
    // Submesh i belongs to batch i, so the two lists must grow together.
    mesh.Edit().submeshes.emplace_back();
    return batches.size() - 1;
}

Material UiBatcher::materialFor(UiBrush::Kind kind, const Mask* roundedMask) const {
    Material material("ui");
    material.MakeTransparent(Blend::Premultiplied);
    material.cull = Cull::None;
    material.depthTest = isInWorld;
    material.smoothsOwnEdges = true;
    if (kind == UiBrush::Kind::Box) material.EnableKeyword("BOX");
    if (kind == UiBrush::Kind::Glyph) {
        material.EnableKeyword("GLYPH");
        // A glyph batch takes no pictures, which leaves the first sampler free for the atlas.
        material.SetTexture("_Picture0", Font::Atlas());
        material.SetFloat("_FieldRange", Font::FIELD_RANGE);
        material.SetFloat("_EmsAcrossAtlas", Font::EMS_ACROSS_ATLAS);
    }
    if (roundedMask) {
        const Rect area = roundedMask->GetRect()->LocalRect();
        material.EnableKeyword("ROUNDED_MASK");
        // Takes a place in the canvas to the mask's space with the mask's middle at the origin, to
        // go with the half size in `_MaskShape`.
        material.SetMatrix("_ToMask", Compose({-area.Center(), 0}, Quat(), ONE) *
                                          roundedMask->node->WorldToLocal() * canvasToWorld);
        material.SetVector("_MaskShape", {area.Size() / 2.0f, roundedMask->cornerRadius, 0});
    }
    return material;
}

bool UiBatcher::isUprightOverCanvas(std::span<const UiVertex> corners, const Rect& box) const {
    // A canvas turned in the world brings its elements back with a little rounding.
    const auto isAt = [](float place, float side) { return std::abs(place - side) <= ROUNDING; };
    // Each corner must coincide with a corner of the bounding box. A square turned by 45 degrees
    // has its corners halfway along the box's sides and fails.
    const bool isUpright = std::ranges::all_of(corners, [&](const UiVertex& corner) {
        const Vec2 place(corner.position);
        return (isAt(place.x, box.min.x) || isAt(place.x, box.max.x)) &&
               (isAt(place.y, box.min.y) || isAt(place.y, box.max.y));
    });
    return isUpright && glm::all(glm::lessThanEqual(box.min, canvasRect.min + ROUNDING)) &&
           glm::all(glm::greaterThanEqual(box.max, canvasRect.max - ROUNDING));
}

bool UiBatcher::isSmooth(std::span<const UiVertex> corners, const UiBrush& brush, const Rect& box) const {
    // Boxes and glyphs fade over a pixel within their polygons, and pictures fade to their clear margins.
    if (brush.kind != UiBrush::Kind::Box || brush.halfSize != UiBrush::Plain().halfSize) return true;
    // What is left is the plain brush. Its half size of 10000 puts the box's edge far outside the
    // polygon, so no fade softens the polygon's own sides.
    return isUprightOverCanvas(corners, box);
}

bool UiBatcher::boxCoversCanvas(std::span<const UiVertex> corners, const UiBrush& brush,
                                const Rect& box) const {
    // A plain brush fills its polygon whatever the uv, and `coversAll` has already found that the
    // polygon spans the canvas.
    if (brush.halfSize == UiBrush::Plain().halfSize) return brush.blur == 0;
    // The uv is the place from the box's middle in its graphic's units, and runs with the upright polygon.
    Rect uv{corners[0].uv, corners[0].uv};
    for (const UiVertex& corner : corners) uv = Union(uv, {corner.uv, corner.uv});
    // Without an extent in uv, the scale below would divide by zero.
    if (glm::any(glm::lessThanEqual(uv.Size(), Vec2(0)))) return false;
    const Vec2 scale = box.Size() / uv.Size();
    // Predicts each corner's place from its uv; a mirrored or turned uv misses and is turned down.
    const bool runsAlong = std::ranges::all_of(corners, [&](const UiVertex& corner) {
        return glm::all(glm::lessThanEqual(
            glm::abs(Vec2(corner.position) - box.min - (corner.uv - uv.min) * scale), Vec2(ROUNDING)));
    });
    if (!runsAlong) return false;
    // Where the uv is zero: with the box starting at 0, a `uv.min` of -50 and a scale of 2, the
    // middle is at 100.
    const Vec2 middle = box.min - uv.min * scale;
    // Within the corners, the rim and a fading edge, only the box's own colours show.
    const float unitsPerPixel = canvasRect.Size().y / float(std::max(Screen::Height(), 1));
    // A half size of 500 with a radius of 20, a border of 4 and no lip or blur, at a scale of 1
    // and one unit per pixel, has an inset of 25 and reaches 475 from the middle.
    const Vec2 inset =
        (brush.cornerRadius + brush.borderWidth + brush.lipHeight + brush.blur) * scale + unitsPerPixel;
    const Vec2 reach = brush.halfSize * scale - inset;
    return glm::all(glm::lessThanEqual(middle - reach, canvasRect.min)) &&
           glm::all(glm::greaterThanEqual(middle + reach, canvasRect.max));
}

bool UiBatcher::coversAll(std::span<const UiVertex> corners, const UiBrush& brush, const Source& source,
                          const Rect& box) const {
    // A canvas in the world need not fill the view, a rounded mask cuts corners away, and a
    // translucent tint lets what is below shine through.
    if (isInWorld || source.roundedMask || source.tint.a < 1) return false;
    // Out of the plane, a camera's perspective would draw it smaller.
    const bool isOpaqueInPlane = std::ranges::all_of(corners, [](const UiVertex& corner) {
        return corner.color.a >= 1 && std::abs(corner.position.z) <= ROUNDING;
    });
    if (!isOpaqueInPlane || !isUprightOverCanvas(corners, box)) return false;
    // A picture is as opaque as its texture.
    if (brush.kind == UiBrush::Kind::Picture) return brush.texture && brush.texture->IsOpaque();
    // A glyph ends up here too and never counts as covering.
    return brush.kind == UiBrush::Kind::Box && boxCoversCanvas(corners, brush, box);
}

// assets/shaders/ui.vert tells what the streams hold.
void UiBatcher::addPolygon(std::span<const UiVertex> corners, const UiBrush& brush, const Source& source) {
    Rect box{corners[0].position, corners[0].position};
    for (const UiVertex& corner : corners) box = Union(box, {corner.position, corner.position});
    const size_t batchIndex = batchFor(brush, source, box);
    Batch& batch = batches[batchIndex];
    // The first polygon after another graphic's opens a new box, and those that follow widen it.
    // `lastGraphic` starts out null, so a new batch has a box before `back()` is used. A widened
    // box may take in empty space, which can cost an extra batch but not the drawing order.
    if (std::exchange(batch.lastGraphic, source.graphic) != source.graphic) batch.covered.push_back(box);
    batch.covered.back() = Union(batch.covered.back(), box);
    // The material is shared, so one hard edge decides for the whole batch.
    if (!isSmooth(corners, brush, box)) batch.material.smoothsOwnEdges = false;
    if (coversAll(corners, brush, source, box)) coversCanvas = true;

    Vec4 shape(brush.halfSize, brush.cornerRadius, brush.blur);
    if (brush.kind == UiBrush::Kind::Glyph) shape.x = brush.growth;
    if (brush.kind == UiBrush::Kind::Picture) {
        // `batchFor` returns a batch that holds this texture or has room for it, so a new slot
        // stays within `PICTURE_SLOTS`.
        const size_t slot = std::ranges::find(batch.textures, brush.texture.Get()) - batch.textures.begin();
        if (slot == batch.textures.size()) {
            batch.textures.push_back(brush.texture.Get());
            batch.material.SetTexture(PICTURE_SLOTS[slot], brush.texture);
        }
        // The slot travels with the vertices, which lets pictures with different textures share a
        // draw call.
        shape = {slot, source.greyed, 0, 0};
    }
    // Greying comes before the tint, so a coloured tint still shows on a greyed graphic.
    const auto shown = [&](Color color) { return (source.greyed ? Greyed(color) : color) * source.tint; };
    const Color border = shown(brush.borderColor), lip = shown(brush.lipColor);
    const Vec3 rim(brush.borderWidth, brush.lipHeight, Pack(border.a, lip.a, 0));
    const Vec2 rimColors(Pack(border.r, border.g, border.b), Pack(lip.r, lip.g, lip.b));

    MeshData& data = mesh.Edit();
    std::vector<uint32_t>& indices = data.submeshes[batchIndex];
    const auto first = uint32_t(data.vertices.size());
    // A fan around the first corner, which relies on the polygon being convex. Four corners give
    // (0, 2, 1) and (0, 3, 2), the reverse of the order in which they come.
    for (uint32_t i = 2; i < corners.size(); ++i)
        indices.insert(indices.end(), {first, first + i, first + i - 1});
    for (const UiVertex& corner : corners) {
        data.vertices.push_back(corner.position);
        data.uv.push_back(corner.uv);
        data.colors.push_back(shown(corner.color));
        data.tangents.push_back(shape);
        data.normals.push_back(rim);
        data.uv2.push_back(rimColors);
    }
}

}  // namespace bauble
