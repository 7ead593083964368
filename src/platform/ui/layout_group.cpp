/*
 * Arranges children in lines or grids. While enabled, a group has its Arrange registered with the
 * canvas's layout pass. Arrange gathers the items, settles inner groups, asks the subclass for the
 * size of their block, fits the node to it if told to, and has the subclass place the items in the
 * aligned block.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/ui/canvas.h"

namespace bauble {

void LayoutGroup::Arrange() {
    shownItems.clear();
    for (Ref<Node> child : node->Children()) {
        // By the child's own switch, so that a group can be arranged before it is shown.
        if (!child->IsActiveSelf() || child->IsDoomed() || child->Get<IgnoreLayout>()) continue;
        if (Ref<UiRect> rect = child->Get<UiRect>()) shownItems.push_back(rect.Get());
        if (Ref<LayoutGroup> inner = child->Get<LayoutGroup>(); inner && inner->IsEnabled()) inner->Arrange();
    }

    const Ref<UiRect> rect = UiRect::Of(node);
    const Vec2 margins(padding.left + padding.right, padding.top + padding.bottom);
    // The room comes from the node's present size, even when the node is about to be fitted.
    const Vec2 block = Measure(shownItems, rect->Size() - margins);
    const Vec2 size(fitWidth ? block.x + margins.x : rect->Size().x,
                    fitHeight ? block.y + margins.y : rect->Size().y);
    if (size != rect->Size()) rect->SetSize(size);

    // Alignment shares out the spare room. A width of 300 with margins of 20 and a block of 200
    // spares 80, so 0.5 starts the block 40 beyond the left padding. A fitted side has nothing to
    // spare.
    const Vec2 corner = Vec2(padding.left, padding.bottom) + (size - margins - block) * alignment;
    Place(shownItems, {corner, corner + block});
}

void LayoutGroup::OnEnable() { Canvas::LayingOut().Add(this, &LayoutGroup::Arrange); }

void LayoutGroup::OnDisable() { Canvas::LayingOut().Remove(this); }

void LayoutGroup::PlaceItem(UiRect& item, Vec2 bottomLeft) {
    // Read before the anchors move, since the size is put back once they have.
    const Vec2 size = item.Size();
    if (item.AnchorMin() != Vec2() || item.AnchorMax() != Vec2()) {
        item.SetAnchor({0, 0});
        item.SetSizeDelta(size);
    }
    // The position is that of the pivot: an item 100 wide with its pivot at 0.5 and its left edge
    // at 20 goes to 70.
    item.SetAnchoredPosition(bottomLeft + size * item.Pivot());
}

Vec2 LineLayout::Measure(const Items& items, Vec2) const {
    const int across = 1 - axis;
    Vec2 block;
    for (const UiRect* item : items) {
        block[axis] += item->Size()[axis];
        block[across] = std::max(block[across], item->Size()[across]);
    }
    // Three items have two gaps. Without the check, an empty list would wrap the unsigned `size()
    // - 1` round.
    if (!items.empty()) block[axis] += spacing * float(items.size() - 1);
    return block;
}

void LineLayout::Place(const Items& items, Rect block) const {
    float along = 0;
    for (UiRect* item : items) {
        const Vec2 size = item->Size();
        Vec2 corner = block.min + (block.Size() - size) * alignment;
        // With y upwards, a column starts at the top and works down, less the item's height to
        // reach its bottom corner.
        corner[axis] = axis == 0 ? block.min.x + along : block.max.y - along - size.y;
        PlaceItem(*item, corner);
        along += size[axis] + spacing;
    }
}

Vec2 GridLayout::Measure(const Items& items, Vec2 room) const {
    if (items.empty()) return {};
    const int count = static_cast<int>(items.size());
    const int perRow = std::min(columnsIn(room.x), count);
    // Rows are rounded up, so 7 items at 3 per row need (7 + 2) / 3 = 3. Each cell brings a
    // spacing, and the one too many is taken off.
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing;
}

void GridLayout::Place(const Items& items, Rect block) const {
    // Gets back from the block's width the count that Measure used: three cells of 100 with
    // spacing 10 are 320 wide, and 330 / 110 is 3.
    const int perRow = columnsIn(block.Size().x);
    const Vec2 first(block.min.x, block.max.y - cellSize.y);
    for (int i = 0; UiRect * item : items) {
        if (item->Size() != cellSize) item->SetSize(cellSize);
        PlaceItem(*item, first + Vec2(i % perRow, -(i / perRow)) * (cellSize + spacing));
        ++i;
    }
}

int GridLayout::columnsIn(float width) const {
    // So that rounding does not drop a column that fits exactly.
    constexpr float SLACK = 0.01f;
    if (columns > 0) return columns;
    // One column remains however narrow the room, and the inner minimum avoids dividing by zero.
    return std::max(1,
                    static_cast<int>((width + spacing.x + SLACK) / std::max(cellSize.x + spacing.x, 1.0f)));
}

}  // namespace bauble
