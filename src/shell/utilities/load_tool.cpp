#include "shell/utilities/load_tool.h"

#include "shell/utilities/utils.h"

namespace bauble::LoadTool {

Ref<Node> Copy(Ref<Node> original, Ref<Node> parent, StayOption stay) {
    if (!original) return nullptr;
    const Ref<Node> copy = Instantiate(original, stay == StayOption::World ? nullptr : parent);
    if (stay == StayOption::World) copy->SetParent(parent, Keep::World);
    if (stay == StayOption::Reset) Utils::ResetTransform(copy);
    return copy;
}

}  // namespace bauble::LoadTool
