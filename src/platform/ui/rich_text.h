#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/text_layout.h"

namespace bauble {

// The characters of a UTF-8 text, not yet placed. With `readTags`, colour tags are taken out and colour what
// they enclose; anything that only looks like one stays as it is written.
std::vector<PlacedCharacter> ReadCharacters(std::string_view text, bool readTags);

}  // namespace bauble
