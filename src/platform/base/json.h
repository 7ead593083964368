// Slow to compile: include it from source files only, and <nlohmann/json_fwd.hpp> from headers.
#pragma once

#include <nlohmann/json.hpp>

namespace bauble {

// Objects keep their members in the order written.
using Json = nlohmann::ordered_json;

// As text, on one line unless `indent` is given. Bytes that are not UTF-8 are replaced instead of thrown at.
std::string DumpJson(const Json& json, int indent = -1);

// Throws for text that is not JSON, or that nests deeper than any save does.
Json ParseJson(std::string_view text);

// The value as a 32-bit integer. Throws for any other type and for a number out of range, both of which
// Json::get<int> would bend to fit.
int JsonToInt(const Json& json);

}  // namespace bauble
