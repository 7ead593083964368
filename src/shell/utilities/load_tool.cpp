/*
 * Copies a node through the core library's Instantiate, after translating this namespace's
 * StayOption into the core one; whatever is neither World nor Reset is passed as Local.
 */
#include "shell/utilities/load_tool.h"

#include "core/utilities/object_util.h"

namespace bauble::LoadTool {

Ref<Node> Copy(Ref<Node> original, Ref<Node> parent, StayOption stay) {
    using Framework = KR::Core::TransformUtil::StayOption;
    const Framework option = stay == StayOption::World   ? Framework::World
                             : stay == StayOption::Reset ? Framework::Reset
                                                         : Framework::Local;
    return KR::Core::ObjectUtil::Instantiate(original, parent, option);
}

}  // namespace bauble::LoadTool
