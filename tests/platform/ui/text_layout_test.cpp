/*
 * Checks how text becomes characters, lines and glyph quads. ReadCharacters decodes the bytes and
 * colour tags, Layout wraps and shrinks the result to the rect, and GlyphQuads yields what is
 * drawn.
 */
#include "platform/ui/text_layout.h"

#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using TextTest = GameTest;

std::u32string Shown(std::string_view text, bool readTags) {
    std::u32string shown;
    for (const PlacedCharacter& each : ReadCharacters(text, readTags)) shown += each.character;
    return shown;
}

TEST_F(TextTest, BadBytesAndFalseTagsAreShownAndNeverSwallowWhatFollows) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"é€😀", U"é€😀"},
        {"\xE2\x82z\xFFz\xC3", U"\uFFFDz\uFFFDz\uFFFD"},
        {"\xC0\x80\xED\xA0\x80", U"\uFFFD\uFFFD"},
        {"a<color=#FF0000>b</color>c", U"abc"},
        {"<color=#GG0000>a</color>", U"<color=#GG0000>a</color>"},
        {"<color=red", U"<color=red"}};
    // A cut-off sequence, an overlong form and an encoded surrogate each give one replacement
    // character, and the z after bad bytes is kept. A tag with a bad colour stays visible together
    // with its closing tag.
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text, true), shown) << text;
    EXPECT_EQ(Shown("<color=red>a", false), U"<color=red>a");

    // Indices 0 to 3 are a, b, c and d. Closing the inner tag returns c to red, and d, outside
    // both tags, carries no colour.
    const auto nested = ReadCharacters("<color=red>a<color=#0000FF00>b</color>c</color>d", true);
    EXPECT_EQ(nested[1].color, Color::Hex(0x0000FF, 0));
    EXPECT_EQ(nested[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(nested[3].color);
}

TEST_F(TextTest, WrapsBetweenWordsAndShrinksRatherThanSplitOne) {
    Ref<Text> text = UiRect::Create("Text")->node->Add<Text>();
    text->text = "golden ring";
    text->alignment = TextAlign::TopLeft;
    const Vec2 oneLine = text->PreferredSize();
    text->GetRect()->SetSize({oneLine.x, 400});
    EXPECT_EQ(text->Layout().lineCount, 1);

    text->GetRect()->SetSize({oneLine.x - 5, 400});
    EXPECT_EQ(text->Layout().lineCount, 2);
    // Character 7 is the r of ring, so the break fell at the space and the second word starts at
    // the left edge.
    EXPECT_FLOAT_EQ(text->CaretPosition(7).x, text->GetRect()->LocalRect().min.x);
    EXPECT_FLOAT_EQ(text->PreferredSize().y, text->Layout().size.y);

    text->GetRect()->SetSize({100, 400});
    // At this width a word has to be split; shrinking brings back one line per word, with the
    // wider one nearly filling the 100.
    EXPECT_GT(text->Layout().lineCount, 2);
    text->shrinkToFit = true;
    EXPECT_EQ(text->Layout().lineCount, 2);
    EXPECT_THAT(text->Layout().size.x, testing::AllOf(testing::Gt(90), testing::Le(100.1f)));

    // Even an impossible width must stop the shrinking at the smallest font size.
    text->GetRect()->SetSize({-10, 0});
    EXPECT_EQ(text->Layout().fontSize, text->minFontSize);
}

TEST_F(TextTest, MissingCharactersShareTheQuestionMarkAndBlanksDrawNothing) {
    Ref<Text> text = UiRect::Create("Text")->node->Add<Text>();
    text->text = "? 未\n\r\xFF";
    const auto quads = text->GlyphQuads();
    // The three quads are for the question mark, the missing character and the bad byte; the space
    // and line breaks have none.
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[1].uv, quads[0].uv);
}

}  // namespace
}  // namespace bauble
