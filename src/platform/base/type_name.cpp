/*
 * Demangles a type's name and drops each qualifier as soon as its "::" has been copied, so
 * template arguments are shortened too.
 */
#include "platform/base/type_name.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace bauble {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; when it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    constexpr std::string_view UNNAMED = "(anonymous namespace)";

    std::string name;
    for (char c : std::string_view(readable ? readable.get() : type.name())) {
        name += c;
        if (!name.ends_with("::")) continue;
        name.resize(name.size() - 2);
        // The loop below stops at brackets and spaces, so this qualifier is cut whole.
        if (name.ends_with(UNNAMED)) name.resize(name.size() - UNNAMED.size());
        while (!name.empty() &&
               (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
            name.pop_back();
        }
    }
    return name;
}

}  // namespace bauble
