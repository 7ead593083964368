#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/ui/font.h"
#include "platform/ui/rich_text.h"

namespace bauble {
namespace {

// Each try at fitting a text is this much smaller than the last.
constexpr float SHRINK_STEP = 0.96f;
// Keeps a text that was given exactly its preferred size from wrapping or shrinking.
constexpr float FIT_TOLERANCE = 0.05f;

// A run of characters. Its width is in ems and leaves out the blanks at which it was broken.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
};

struct Lines {
    std::vector<Line> lines;
    bool splitsAWord = false;
};

// Fills lines of the given width in ems. Each character's advance is in ems too.
Lines BreakLines(const std::vector<PlacedCharacter>& characters, float maxWidth) {
    Lines result;
    Line line;
    // The line as it would be if it were broken after the latest blank.
    std::optional<Line> atBlank;
    float pen = 0;
    const auto finish = [&](Line done) {
        result.lines.push_back(done);
        line = {done.end, done.end, 0};
        atBlank.reset();
        pen = 0;
    };

    while (line.end < characters.size()) {
        const PlacedCharacter& next = characters[line.end];
        const bool isBlank = next.character == ' ' || next.character == '\t';
        if (next.character == '\n') {
            finish({line.begin, line.end + 1, line.width});
        } else if (!isBlank && pen + next.advance > maxWidth && line.end > line.begin) {
            result.splitsAWord |= !atBlank;
            finish(atBlank.value_or(line));
        } else {
            pen += next.advance;
            ++line.end;
            if (!isBlank) line.width = pen;
            if (isBlank) atBlank = line;
        }
    }
    result.lines.push_back({line.begin, line.end, pen > maxWidth ? line.width : pen});
    return result;
}

float LineHeight(const Font& font) { return font.Ascent() + font.Descent(); }

// In ems.
Vec2 SizeOf(const std::vector<Line>& lines, const Font& font, float lineSpacing) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            LineHeight(font) * (1 + float(lines.size() - 1) * lineSpacing)};
}

void Place(TextLayout& layout, const std::vector<Line>& lines, const Font& font, const TextFormat& format,
           const Rect& box) {
    const float em = layout.fontSize;
    const float fromLeft = float(int(format.alignment) % 3) / 2;
    const int row = int(format.alignment) / 3;
    const float fromTop = float(row) / 2;
    // Capitals sit in the middle of their line, so that a label looks centred on its button.
    const float firstBaseline = (LineHeight(font) + font.CapHeight()) / 2 * em;
    float baseline = box.max.y - (box.Size().y - layout.size.y) * fromTop - firstBaseline;
    for (const Line& line : lines) {
        Vec2 pen(box.min.x + (box.Size().x - line.width * em) * fromLeft, baseline);
        for (size_t i = line.begin; i < line.end; ++i) {
            PlacedCharacter& character = layout.characters[i];
            character.pen = pen;
            character.advance *= em;
            pen.x += character.advance;
        }
        layout.end = pen;
        baseline -= LineHeight(font) * format.lineSpacing * em;
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const Font& font, const TextFormat& format, const Rect& box) {
    TextLayout layout{.characters = ReadCharacters(text, format.richText)};
    auto& characters = layout.characters;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        characters[i].advance = font.Advance(character);
        if (i + 1 == characters.size()) break;
        characters[i].advance += format.letterSpacing + font.Kerning(character, characters[i + 1].character);
    }

    const Vec2 room = box.Size() + FIT_TOLERANCE;
    const float smallest = std::max(format.minFontSize, 1.0f);
    for (float em = std::max(format.fontSize, 0.0f);; em = std::max(em * SHRINK_STEP, smallest)) {
        const auto [lines, splitsAWord] = BreakLines(characters, format.wrap ? room.x / em : INFINITY);
        layout.size = SizeOf(lines, font, format.lineSpacing) * em;
        const bool fits = !splitsAWord && layout.size.x <= room.x && layout.size.y <= room.y;
        if (!fits && em > smallest) continue;

        layout.fontSize = em;
        layout.lineCount = int(lines.size());
        Place(layout, lines, font, format, box);
        return layout;
    }
}

}  // namespace bauble
