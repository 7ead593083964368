// Layout groups place the shown children of their node that have a UiRect. They do so every frame, drawn or
// not, after the late updates; call Arrange to have the places at once.
#pragma once

#include "platform/scene/component.h"

namespace bauble {

class UiRect;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// A child that carries this keeps its own place.
class IgnoreLayout : public Component {};

class LayoutGroup : public Component {
public:
    Padding padding;
    // Where the children go when there is room to spare: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5f, 0.5f};
    // Whether the node takes the size of its children and the padding.
    bool fitWidth = false;
    bool fitHeight = false;

    COPIED_FIELDS(Component, padding, alignment, fitWidth, fitHeight)

    // Arranges groups on the children first, since their sizes count here.
    void Arrange();

protected:
    void OnEnable() override;
    void OnDisable() override;

    using Items = std::vector<UiRect*>;
    // The size of the block that the items form, given the room inside the padding.
    virtual Vec2 Measure(const Items& items, Vec2 room) const = 0;
    // `block` has that size, and is measured from the node's bottom left corner.
    virtual void Place(const Items& items, Rect block) const = 0;
    static void PlaceItem(UiRect& item, Vec2 bottomLeft);

private:
    // Kept to spare an allocation each frame.
    Items shownItems;
};

// Children keep their own sizes.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;

    COPIED_FIELDS(LayoutGroup, spacing)

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Place(const Items& items, Rect block) const override;

    int axis;
};

// From left to right.
class HorizontalLayout : public LineLayout {
public:
    HorizontalLayout() : LineLayout(0) {}
};

// From top to bottom.
class VerticalLayout : public LineLayout {
public:
    VerticalLayout() : LineLayout(1) {}
};

// Row by row from the top left. Children are given the cell's size.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // 0 is as many as fit.
    int columns = 0;

    COPIED_FIELDS(LayoutGroup, cellSize, spacing, columns)

private:
    Vec2 Measure(const Items& items, Vec2 room) const override;
    void Place(const Items& items, Rect block) const override;
    int columnsIn(float width) const;
};

}  // namespace bauble
