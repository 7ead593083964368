/*
 * Checks the CSV reader, the tables that find named sections and row ranges in such text, and the
 * parser that turns name and number pairs into a map.
 */
#include "shell/tables/game_gld.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using GameGLDTest = GameTest;

TEST_F(GameGLDTest, QuotedCellsKeepTheirCommasQuotesAndLineEnds) {
    // The comma before the line end makes a last empty cell, but the line end itself adds no
    // further row.
    EXPECT_EQ(CsvParser2::Parse("plain,\"a, \"\"b\"\"\",\r\n"),
              (std::vector<CsvRow>{{"plain", "a, \"b\"", ""}}));
    // A bare line feed inside quotes comes back as a carriage return and line feed. An empty line
    // still gives a row, one without cells.
    EXPECT_EQ(CsvParser2::Parse("\"one\ntwo\",x\r\n\nlast"),
              (std::vector<CsvRow>{{"one\r\ntwo", "x"}, {}, {"last"}}));
    EXPECT_EQ(CsvParser2::Parse("a\"b,c"), (std::vector<CsvRow>{{"a\"b", "c"}}));
}

struct Items : GameGLDBase {};

TEST_F(GameGLDTest, TablesFindTheirSectionsAndTheirEnds) {
    Items table;
    // Row 0 is the blank first line, so Ring is row 1 and Gem row 5. Column 1 reads 1, 2, 3+, 5 in
    // rows 1 to 4 and is blank in row 5, which is why a search for an end from there gives 0.
    table.InitGLD("", "\nRing,1\n,2\n,3+\n,5\nGem,\n");
    EXPECT_EQ(table.GetStartIndexByName("Ring"), 1);
    EXPECT_EQ(table.GetStartIndexByName("Gem"), 5);
    // Asked again after a later section, which a search that only moved onward would miss.
    EXPECT_EQ(table.GetStartIndexByName("Ring"), 1);
    EXPECT_EQ(table.GetStartIndexByName("Box"), -1);
    EXPECT_THAT(logLines, testing::Contains("GLD错误 : 在[Items]中查找[Box]失败"));

    EXPECT_EQ(table.GetEndIndex(1, 1), 3);
    EXPECT_EQ(table.GetEndIndex(4, 1), 4);
    EXPECT_EQ(table.GetEndIndex(5, 1), 0);
    EXPECT_EQ(table.GetMaxIndexBetweenStartAndEnd(1, 4, 1, 3), 3);
    EXPECT_EQ(table.GetMaxIndexBetweenStartAndEnd(1, 4, 1, 0), 1);
    EXPECT_THROW(table.cell(1, 5), std::out_of_range);
    EXPECT_THROW(table.row(9), std::out_of_range);
    EXPECT_EQ(GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_ItemData), "GLD/ItemData");
}

TEST_F(GameGLDTest, PairsOfNamesAndNumbers) {
    EXPECT_EQ(GameGLDBase::ParseStringToDic("a,1;;b,-2;"), (std::map<std::string, int>{{"a", 1}, {"b", -2}}));
    // Numbers read as the language reads them: blanks around and a sign before are allowed.
    EXPECT_EQ(GameGLDBase::ParseStringToDic("a, 1;b,+2 "), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    // One bad pair rejects the whole text, and so does a repeated name.
    for (const char* faulty : {"a,1;a,2", "a", "a,x", "a,1x", "a,", "a,1 2"}) {
        EXPECT_THROW(GameGLDBase::ParseStringToDic(faulty), std::invalid_argument) << faulty;
    }
}

}  // namespace
}  // namespace bauble
