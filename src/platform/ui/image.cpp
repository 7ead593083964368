/*
 * Adds images to a canvas mesh as plain quads, nine slices or partly filled pictures. FillMesh
 * chooses the form, and AddFilled cuts a full quad down with half-planes when only part of it
 * shows. Positions are in the node's space, while a sprite's pixel rectangle is turned into shares
 * of its texture.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/render/texture.h"
#include "platform/ui/ui_mesh.h"

namespace bauble {
namespace {

Rect UvOf(const Sprite& sprite) {
    const Vec2 size = sprite.texture->Size();
    return {sprite.rect.min / size, sprite.rect.max / size};
}

Rect FitInside(const Rect& area, Vec2 proportions) {
    // The smaller scale wins, so that both sides fit. In an area of 200 by 100, square proportions
    // of 50 by 50 scale by 2 and not 4, giving 100 by 100.
    const Vec2 scales = area.Size() / proportions;
    const Vec2 half = proportions * std::min(scales.x, scales.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void AddSlices(UiMesh& mesh, const Rect& area, const Sprite& sprite, Color color) {
    const Rect uv = UvOf(sprite);
    const Vec2 low(sprite.border.left, sprite.border.bottom), high(sprite.border.right, sprite.border.top);
    // Borders that do not fit shrink together, which keeps the corners' shape.
    const Vec2 room = area.Size() / glm::max(low + high, 1e-3f);
    // `toUnits` is the size of a border pixel. Borders of 30 + 30 pixels in an area 40 wide give
    // at most 40 / 60. The tiny minimum above avoids dividing by zero when there is no border.
    const float toUnits = std::min({1 / sprite.pixelsPerUnit, room.x, room.y});
    const Vec2 toUv = uv.Size() / sprite.rect.Size();
    // Four marks on each axis bound three cells. The uvs use the full border even where the places
    // shrink, so a corner is scaled and not cropped.
    const Vec2 places[] = {area.min, area.min + low * toUnits, area.max - high * toUnits, area.max};
    const Vec2 uvs[] = {uv.min, uv.min + low * toUv, uv.max - high * toUv, uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [&](const Vec2* at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            mesh.AddQuad(cell(places), cell(uvs), color, UiBrush::Of(sprite.texture));
        }
    }
}

// Keeps what lies on the side of `point` that `normal` points to.
Vec4 HalfPlane(Vec2 point, Vec2 normal) { return {normal, 0, -glm::dot(normal, point)}; }

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetRect()->SetSize(sprite->NativeSize());
}

Vec2 Image::PreferredSize() { return sprite ? sprite->NativeSize() : Vec2(); }

void Image::FillMesh(UiMesh& mesh) {
    const Rect area = GetRect()->LocalRect();
    if (!sprite || !sprite->texture) return AddFilled(mesh, area, {}, UiBrush::Plain());
    // A picture still to be drawn leaves its place empty for a frame or two.
    if (!sprite->texture->IsReadyToShow()) return;
    // Sliced images pay no heed to `preserveAspect` or the fill.
    if (type == Type::Sliced) return AddSlices(mesh, area, *sprite, color);
    AddFilled(mesh, preserveAspect ? FitInside(area, sprite->rect.Size()) : area, UvOf(*sprite),
              UiBrush::Of(sprite->texture));
}

void Image::AddFilled(UiMesh& mesh, const Rect& area, const Rect& uv, const UiBrush& brush) const {
    const float amount = type == Type::Filled ? Clamp01(fillAmount) : 1;
    if (amount == 1) return mesh.AddQuad(area, uv, color, brush);
    if (amount == 0 || area.Size().x <= 0 || area.Size().y <= 0) return;

    // Each plane cuts what the one before left, so the part is where all of them overlap.
    const auto addPart = [&](std::initializer_list<Vec4> planes) {
        const auto quad = QuadCorners(area, uv, color);
        std::vector<UiVertex> corners(quad.begin(), quad.end());
        for (Vec4 plane : planes) ClipPolygon(corners, plane);
        mesh.AddPolygon(corners, brush);
    };
    const float sign = fillReversed ? -1 : 1;
    const Vec2 middle = area.Center();
    if (fillMethod != FillMethod::Radial) {
        // `along` points the way the fill grows, and the normal points back to where it starts. At
        // 0.25 of a width of 100 the edge lies 25 left of the middle and the left quarter stays;
        // reversed, the edge lies 25 right of it and the right quarter stays.
        const Vec2 along = sign * (fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1));
        return addPart({HalfPlane(middle + along * area.Size() * (amount - 0.5f), -along)});
    }

    // A sweep is convex only up to half a turn, so each half is a polygon of its own.
    const Vec4 firstHalf = HalfPlane(middle, {sign, 0});
    const float angle = 2 * PI * amount;
    // The hand turns from the top towards the first half. At a quarter turn clockwise it points
    // right and the normal points up, which leaves the top right quarter of the picture.
    const Vec4 behindHand = HalfPlane(middle, {-sign * std::cos(angle), std::sin(angle)});
    if (amount < 0.5f) return addPart({firstHalf, behindHand});
    addPart({firstHalf});
    // Negating a plane keeps its other side. At 0.75 the whole right half is joined by the bottom
    // left quarter.
    if (amount > 0.5f) addPart({-firstHalf, behindHand});
}

void RawImage::FillMesh(UiMesh& mesh) {
    mesh.AddQuad(GetRect()->LocalRect(), uvRect, color, UiBrush::Of(texture));
}

}  // namespace bauble
