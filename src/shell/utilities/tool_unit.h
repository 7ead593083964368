#pragma once

#include "platform/base/date_time.h"
#include "platform/base/random.h"
#include "platform/ui/graphic.h"

namespace bauble::ToolUnit {

// Each element goes in before one of those already placed, so the first always ends up last.
template <class T>
std::vector<T> RandomSort(const std::vector<T>& list) {
    std::vector<T> sorted;
    for (const T& element : list) {
        sorted.insert(sorted.begin() + Random::Range(0, static_cast<int>(sorted.size())), element);
    }
    return sorted;
}

// Detaches the children before destroying them, so the node has none from this call on.
void RemoveAllChildrenImmediate(Ref<Node> obj);
inline void Destroy(Ref<Node> obj) {
    if (obj) obj->Destroy();
}

// Both are about the first touch.
bool IsUITouched();
Vec2 TouchPosition();

// Throws std::invalid_argument unless the text has exactly that form.
DateTime DecodeTime(std::string_view value, std::string_view format);

inline void SetGraphicAlpha(Ref<Graphic> pTarget, float pAlpha) { pTarget->color.a = pAlpha; }

}  // namespace bauble::ToolUnit
