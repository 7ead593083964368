/*
 * Wraps the JSON library's writing, parsing and integer reading with stricter limits.
 */
#include "platform/base/json.h"

#include <stdexcept>
#include <utility>

namespace bauble {

std::string DumpJson(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ParseJson(std::string_view text) {
    // Copying a value recurses, so a file of nothing but brackets could exhaust the stack.
    constexpr int MAX_DEPTH = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        // Throwing here ends the parse before deeper levels are built.
        if (depth > MAX_DEPTH) throw std::runtime_error("the JSON text nests too deeply");
        return true;
    });
}

int JsonToInt(const Json& json) {
    // Unsigned goes first because is_number_integer is true for it too: read as int64_t,
    // 18446744073709551615 would become -1 and seem to fit.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    if (!fits) throw std::runtime_error("not a 32-bit integer: " + DumpJson(json));
    return json.get<int>();
}

}  // namespace bauble
