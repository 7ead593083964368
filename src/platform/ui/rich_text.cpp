/*
 * Reads UTF-8 by taking a tag or a character off the front of a shrinking view until nothing is
 * left. Open colours form a stack, so a closing tag returns to the enclosing colour. Malformed
 * bytes never stop the reading: they come out as replacement characters.
 */
#include "platform/ui/rich_text.h"

#include <bit>
#include <charconv>

namespace bauble {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr std::string_view OPENING_TAG = "<color=";
constexpr std::string_view CLOSING_TAG = "</color>";
// Bounds the search for the closing bracket. The longest hex form, quoted and with alpha, takes 19
// bytes and fits.
constexpr size_t LONGEST_TAG = 24;

constexpr std::pair<std::string_view, uint32_t> NAMED_COLORS[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF}, {"grey", 0x808080},   {"red", 0xFF0000},
    {"green", 0x008000}, {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}};

// Takes one character off the front, and at least one byte.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xE2 has three. A single one marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    // Keeps the payload bits of the lead, then adds six for each further byte: E2 82 AC gives 0x2,
    // 0x82 and at last 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place, as it may start a good character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    // Refuses overlong forms too: C0 AF would decode to 0x2F, which is below 0x80, the least that
    // needs two bytes.
    return character < SMALLEST_OF_LENGTH[length] || character > 0x10FFFF || isSurrogate ? REPLACEMENT
                                                                                         : character;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : NAMED_COLORS) {
        if (value == name) return Color::Hex(rgb);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // The digits must reach the end of the value, so "#12G456" is refused although its start
    // parses.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 255) / 255);
}

// Takes a tag off the front, if one is there, and applies it to the open colours.
bool TakeTag(std::string_view& text, std::vector<Color>& open) {
    // With no colour open, a closing tag falls through and is read as plain characters.
    if (text.starts_with(CLOSING_TAG) && !open.empty()) {
        open.pop_back();
        text.remove_prefix(CLOSING_TAG.size());
        return true;
    }
    if (!text.starts_with(OPENING_TAG)) return false;
    const size_t end = text.substr(0, LONGEST_TAG).find('>');
    if (end == std::string_view::npos) return false;
    const std::optional<Color> color = ParseColor(text.substr(OPENING_TAG.size(), end - OPENING_TAG.size()));
    if (!color) return false;
    open.push_back(*color);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

std::vector<PlacedCharacter> ReadCharacters(std::string_view text, bool readTags) {
    std::vector<PlacedCharacter> characters;
    std::vector<Color> open;
    for (std::string_view rest = text; !rest.empty();) {
        if (readTags && TakeTag(rest, open)) continue;
        PlacedCharacter& next = characters.emplace_back();
        // Counted in bytes of the whole text, tags included, so a caller can cut the original
        // string here.
        next.offset = text.size() - rest.size();
        next.character = TakeCharacter(rest);
        if (!open.empty()) next.color = open.back();
    }
    return characters;
}

}  // namespace bauble
