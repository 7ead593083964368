// Breaking a text into lines and placing its characters.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace bauble {

class Font;

// In reading order.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextFormat {
    float fontSize = 48;
    // Below `fontSize`, how far the text may shrink to fit its box.
    float minFontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    // Added between characters, in ems.
    float letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

struct PlacedCharacter {
    char32_t character = 0;
    // Where it starts in the text, in bytes.
    size_t offset = 0;
    // On the baseline, at the character's left.
    Vec2 pen;
    float advance = 0;
    // From a colour tag.
    std::optional<Color> color;
};

struct TextLayout {
    // Blanks and line ends too.
    std::vector<PlacedCharacter> characters;
    // The pen after the last character.
    Vec2 end;
    // After shrinking.
    float fontSize = 0;
    Vec2 size;
    int lineCount = 0;
};

// Bytes that are not UTF-8 become U+FFFD. What does not fit runs over the box.
TextLayout LayOutText(std::string_view text, const Font& font, const TextFormat& format, const Rect& box);

}  // namespace bauble
