/*
 * Keeps the count of held presses. PressEvent goes out before the count changes, so its listeners
 * still see the old TouchCount, while NoPressEvent follows the change and sees 0.
 */
#include "shell/effects/com_ui_drag_operation_control.h"

#include <algorithm>

namespace bauble {

void ComUiDragOperationControl::OnPointerDown(const PointerEvent& data) {
    PressEvent.Raise(true, data);
    ++m_touchNum;
}

void ComUiDragOperationControl::OnPointerUp(const PointerEvent& data) {
    PressEvent.Raise(false, data);
    m_touchNum = std::max(0, m_touchNum - 1);
    if (m_touchNum == 0) NoPressEvent.Raise();
}

}  // namespace bauble
