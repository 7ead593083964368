#pragma once

#include <array>

#include "platform/scene/component.h"

namespace bauble {

// A rectangle in its node's xy plane, pinned to its parent's rectangle. The node's origin is the pivot, and
// moving the node moves the rectangle. Every change reaches the descendants at once, in templates too.
class UiRect : public Component {
public:
    // A new node with a rectangle of 100 by 100 in the middle of its parent's.
    static Ref<UiRect> Create(std::string name, Ref<Node> parent = nullptr);
    // The node's rectangle, added if it has none.
    static Ref<UiRect> Of(Ref<Node> node) { return node->GetOrAdd<UiRect>(); }

    // Anchors are fractions of the parent's rectangle and the pivot is a fraction of this one, from the
    // bottom left. Each of these setters leaves the other values as they read.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    // How much larger than the span of its anchors the rectangle is.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // From the lower anchor to the bottom left corner, and from the upper anchor to the top right.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    // Covers the parent but for a margin on every side.
    void Stretch(Vec2 margin = {});

    Vec2 Size() const;
    // Whatever the anchors; the pivot stays in place.
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }
    // In the node's own space.
    Rect LocalRect() const { return {-Size() * pivot, Size() * (1.0f - pivot)}; }
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    // These go through the camera of the rectangle's canvas. A screen point has no local point when the plane
    // is seen edge-on, lies behind the camera or is scaled to nothing.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    // The box around the rectangle, in pixels.
    Rect ScreenRect() const;

    COPIED_FIELDS(Component, anchorMin, anchorMax, pivot, sizeDelta, parentRect, knowsParent)

protected:
    void Awake() override;
    void OnParentChanged(Keep keep) override;
    void OnCopied(const Component& original) override;

private:
    Rect readParentRect() const;
    const Rect& knownParentRect() const;
    // The point of the parent's space that the anchored position counts from.
    Vec2 anchorReference() const;
    // Keeps the anchored layout inside the parent's new rectangle.
    void follow(const Rect& newParentRect);
    void moveChildren();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    // The parent's rectangle that the node's position was worked out for. Read on first use, since a
    // component in a template is never told that it has been added.
    mutable Rect parentRect;
    mutable bool knowsParent = false;
};

// A component that works on its node's rectangle.
class UiElement : public Component {
public:
    // Adds one if the node has none.
    Ref<UiRect> GetRect() const {
        if (!ownRect) ownRect = UiRect::Of(node);
        return ownRect;
    }

private:
    mutable Ref<UiRect> ownRect;
};

}  // namespace bauble
