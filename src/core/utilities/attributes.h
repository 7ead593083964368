// Markers for tools that show a component's fields. The game gives them no behaviour.
#pragma once

#include <string>

namespace bauble::KR::Core {

// A field of flags, shown under this name.
struct EnumFlagAttribute {
    std::string DisplayName;
};

// A field shown but not edited; only while playing, when `OnlyOnPlayMode` is set.
struct ReadOnlyAttribute {
    bool OnlyOnPlayMode = false;
};

}  // namespace bauble::KR::Core
