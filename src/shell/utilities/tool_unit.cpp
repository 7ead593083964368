/*
 * Clears a node's children, tells whether a touch lies on an interface graphic, and parses times,
 * throwing on a mismatch.
 */
#include "shell/utilities/tool_unit.h"

#include "platform/input/input.h"
#include "platform/ui/raycast.h"

namespace bauble::ToolUnit {

void RemoveAllChildrenImmediate(Ref<Node> obj) {
    // The loop walks a copy, because detaching a child changes the node's own list.
    for (Ref<Node> child : std::vector(obj->Children())) {
        child->SetParent(nullptr);
        child->Destroy();
    }
}

bool IsUITouched() { return Input::TouchCount() > 0 && !GraphicsAt(TouchPosition()).empty(); }

Vec2 TouchPosition() { return Input::PointerPosition(); }

DateTime DecodeTime(std::string_view value, std::string_view format) {
    const std::optional<DateTime> time = DateTime::Parse(value, format);
    if (!time) throw std::invalid_argument(fmt::format("\"{}\" is no time of the form {}", value, format));
    return *time;
}

}  // namespace bauble::ToolUnit
