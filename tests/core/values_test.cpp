/*
 * Pins down small value types that carry extra rules: optionals with an in-use switch, ranges that
 * print themselves, and collections that mirror their content into plain lists. The optionals
 * report misuse through the log, which the tests read from the fixture's logLines. The collections
 * are driven by hand through their two hooks: OnBeforeSerialize fills the lists, and
 * OnAfterDeserialize rebuilds the content from them.
 */
#include "core/values/optional_value.h"
#include "core/values/range_value.h"
#include "core/values/serializable_collections.h"
#include "support/game_test.h"

namespace bauble::KR::Core {
namespace {

using ValuesTest = GameTest;

TEST_F(ValuesTest, AnOptionalOutOfUseWarnsAndKeepsItsDefault) {
    OptionalInt optional;
    EXPECT_FALSE(optional.InUse());
    EXPECT_EQ(optional.Value(), 0);
    optional.SetValue(5);
    EXPECT_EQ(optional.ToString(), "InUse: False, Value: 0");
    // Two warnings in all from the calls above. The 5 handed to SetValue was dropped, which is why
    // the printed value is still 0.
    EXPECT_EQ(std::ranges::count(logLines, "OptionalInt: NOT in use!"), 2);
    EXPECT_EQ(OptionalVector3().Value(), Vec3());
    EXPECT_THAT(logLines, testing::Contains("OptionalVector3: NOT in use!"));

    optional.SetInUse(true);
    optional.SetValue(5);
    EXPECT_EQ(optional.Value(), 5);
    EXPECT_EQ(OptionalLayerMask(1 << 5).Value(), LayerMask::FromBits(32));
}

TEST_F(ValuesTest, OptionalsCompareTheirValuesOnlyWhenBothAreInUse) {
    OptionalInt unusedOne;
    OptionalInt unusedTwo(7);
    // Switched off after getting its 7, so a comparison that looked at the values would see 0
    // against 7 and report a difference.
    unusedTwo.SetInUse(false);
    const OptionalInt seven(7);
    EXPECT_TRUE(OptionalInt::ValueIsEquals(&unusedOne, &unusedTwo));
    EXPECT_FALSE(OptionalInt::ValueIsEquals(&unusedOne, &seven));
    EXPECT_FALSE(OptionalInt::ValueIsEquals(&seven, &unusedTwo));
    EXPECT_TRUE(OptionalInt::ValueIsEquals(nullptr, nullptr));
    EXPECT_FALSE(OptionalInt::ValueIsEquals(nullptr, &seven));
    EXPECT_FALSE(seven.ValueIsEquals(nullptr));

    // A sprite compares by identity, and two empty ones are equal.
    const Asset<Sprite> sprite = MakeAsset<Sprite>();
    const OptionalSprite one(sprite), same(sprite), other(MakeAsset<Sprite>());
    const OptionalSprite emptyOne(nullptr), emptyTwo(nullptr);
    EXPECT_TRUE(one.ValueIsEquals(&same));
    EXPECT_FALSE(one.ValueIsEquals(&other));
    EXPECT_TRUE(emptyOne.ValueIsEquals(&emptyTwo));
    EXPECT_FALSE(emptyOne.ValueIsEquals(&other));

    // Exact, with no tolerance.
    const OptionalColor red(Color{1, 0, 0, 1}), nearlyRed(Color{1, 0, 0, 0.999f});
    EXPECT_FALSE(red.ValueIsEquals(&nearlyRed));
}

TEST_F(ValuesTest, ARangePrintsBothEndsAsGiven) {
    EXPECT_EQ(RangeInt(1, 3).ToString(), "(1 <-> 3)");
    EXPECT_EQ(RangeFloat(2.5f, -1).ToString(), "(2.5 <-> -1)");
}

TEST_F(ValuesTest, CollectionsComeBackFromTheirLists) {
    SerializableDictionary<std::string, int> dict;
    dict["a"] = 1;
    dict["b"] = 2;
    dict.OnBeforeSerialize();
    ASSERT_EQ(dict.keys.size(), 2);
    EXPECT_EQ(dict.at(dict.keys[1]), dict.values[1]);

    // A key without a value is dropped: z has no partner among the two values. The a and b from
    // before are gone too.
    dict.keys = {"x", "y", "z"};
    dict.values = {7, 8};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict, (std::unordered_map<std::string, int>{{"x", 7}, {"y", 8}}));

    dict.keys = {"x", "x"};
    // The values are still 7 and 8 here, so x is paired with both, and the first one stays.
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.at("x"), 7);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("is stored twice")));

    SerializableHashSet<int> set;
    set.values = {3, 4, 3};
    set.OnAfterDeserialize();
    EXPECT_EQ(set.size(), 2);
    set.OnBeforeSerialize();
    EXPECT_EQ(set.values.size(), 2);
}

}  // namespace
}  // namespace bauble::KR::Core
