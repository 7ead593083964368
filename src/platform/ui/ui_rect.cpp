/*
 * Places a rectangle by anchors on its parent's rectangle and passes changes down the tree. The
 * node's local position is what is stored; the anchored position is worked out from it and the
 * remembered parent rectangle. Code that moves the anchor reference but should keep the anchored
 * position therefore reads it first and writes it back afterwards. `moveChildren` then lets each
 * child `follow` the new rectangle.
 */
#include "platform/ui/ui_rect.h"

#include "platform/ui/canvas.h"

namespace bauble {

Ref<UiRect> UiRect::Create(std::string name, Ref<Node> parent) {
    Ref<UiRect> rect = Node::Create(std::move(name), parent)->Add<UiRect>();
    rect->SetAnchoredPosition({});
    return rect;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    const Vec2 position = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(position);
    moveChildren();
}

void UiRect::SetPivot(Vec2 value) {
    const Vec2 position = AnchoredPosition();
    pivot = value;
    SetAnchoredPosition(position);
    moveChildren();
}

void UiRect::SetSizeDelta(Vec2 value) {
    sizeDelta = value;
    moveChildren();
}

Vec2 UiRect::AnchoredPosition() const { return Vec2(node->LocalPosition()) - anchorReference(); }

void UiRect::SetAnchoredPosition(Vec2 position) {
    const Vec3 local(anchorReference() + position, node->LocalPosition().z);
    if (local != node->LocalPosition()) node->SetLocalPosition(local);
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, since the position uses the new `sizeDelta`. Stretched with a margin of
    // 10 and a pivot of 0.5, it becomes -20 and the position 10 - 10 = 0.
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + sizeDelta * pivot);
}

void UiRect::Stretch(Vec2 margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(margin, -margin);
}

Vec2 UiRect::Size() const { return knownParentRect().Size() * (anchorMax - anchorMin) + sizeDelta; }

std::array<Vec3, 4> UiRect::WorldCorners() const {
    const auto [min, max] = LocalRect();
    const auto corner = [this](float x, float y) { return node->TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 screenPoint) const {
    Ref<Canvas> canvas = Canvas::RootOf(node);
    if (!canvas) return std::nullopt;
    const Ray ray = canvas->ScreenRay(screenPoint);

    // Solved on the plane's own two axes, since an interface node's z scale may well be zero.
    const Mat4& toWorld = node->LocalToWorld();
    // The matrix's columns: the node's x and y axes and its origin, in the world.
    const Vec3 right = toWorld[0], up = toWorld[1], origin = toWorld[3];
    const Vec3 normal = glm::cross(right, up);
    const float facing = glm::dot(normal, ray.direction);
    // The ray runs along the plane, or the node is scaled flat.
    if (facing == 0) return std::nullopt;
    const Vec3 toEye = ray.origin - origin;
    // The ray meets the plane at minus this quotient, so a positive one lies behind its start.
    // That rules the point out only when there is a view camera.
    const bool isBehind = glm::dot(normal, toEye) / facing > 0;
    if (isBehind && canvas->ViewCamera()) return std::nullopt;
    // Cramer's rule for x * right + y * up = toEye + t * direction; the products are chosen so
    // that t drops out.
    return Vec2(glm::dot(glm::cross(toEye, up), ray.direction),
                glm::dot(glm::cross(right, toEye), ray.direction)) /
           facing;
}

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const {
    const Vec3 point = node->TransformPoint({localPoint, 0});
    Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->WorldToScreen(point) : Vec2(point);
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint) const {
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

Rect UiRect::ScreenRect() const {
    const auto [min, max] = LocalRect();
    Rect box{LocalToScreen(min), LocalToScreen(min)};
    // A turned rectangle can have its extremes at any corner, so all four count.
    for (Vec2 corner : {Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        const Vec2 point = LocalToScreen(corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

void UiRect::Awake() { follow(readParentRect()); }

void UiRect::OnParentChanged(Keep keep) {
    // Nothing has been worked out from the old parent yet; the first use will read the new one.
    if (!knowsParent) return;
    const Rect newParentRect = readParentRect();
    if (keep == Keep::Local) return follow(newParentRect);

    // A stretched rectangle keeps its size too, unless it had nothing to stretch over or now has nothing.
    const bool keepsSize = parentRect != Rect{} && newParentRect != Rect{};
    // Measured while the old parent rectangle is still in place. If 80 would become 180 under the
    // new one, `sizeDelta` gets -100 and the size stays 80.
    const Vec2 size = Size();
    parentRect = newParentRect;
    if (keepsSize) sizeDelta += size - Size();
    moveChildren();
}

void UiRect::OnCopied(const Component&) {
    if (node->Parent()) return follow(readParentRect());
    // A copy without a parent was placed by its original's world pose, which it keeps.
    parentRect = {};
    moveChildren();
}

Rect UiRect::readParentRect() const {
    Ref<UiRect> parent = node->Parent() ? node->Parent()->Get<UiRect>() : nullptr;
    // Without a parent rectangle the anchors have no effect, and the size is `sizeDelta` alone.
    return parent ? parent->LocalRect() : Rect{};
}

const Rect& UiRect::knownParentRect() const {
    // Read on first use and then kept, so that `follow` can tell the old rectangle from the new.
    if (!knowsParent) parentRect = readParentRect();
    knowsParent = true;
    return parentRect;
}

Vec2 UiRect::anchorReference() const {
    const Rect& parent = knownParentRect();
    // For a parent from 0 to 100, anchors at 0.2 and 0.6 and a pivot of 0.5, this is 100 * (0.2 +
    // 0.4 * 0.5) = 40.
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void UiRect::follow(const Rect& newParentRect) {
    // Ends the walk down the tree where nothing has changed.
    if (newParentRect == knownParentRect()) return;
    const Vec2 position = AnchoredPosition();
    parentRect = newParentRect;
    SetAnchoredPosition(position);
    moveChildren();
}

void UiRect::moveChildren() {
    const Rect own = LocalRect();
    for (Ref<Node> child : node->Children()) {
        // A child without a rectangle is passed over, along with everything below it.
        if (Ref<UiRect> rect = child->Get<UiRect>()) rect->follow(own);
    }
}

}  // namespace bauble
