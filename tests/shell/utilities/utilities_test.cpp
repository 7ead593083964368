/*
 * Tries out the small helpers one by one: time texts, integer parsing, records and photos on disk,
 * drawn icons, copied nodes and deep clones. Order is the sample record that the storage and clone
 * tests send through and compare by value. The disk tests work in the fixture's data folder and
 * use blocked, torn and shortened files to reach the failure paths.
 */
#include <map>

#include "content/kit/materials.h"
#include "content/kit/shapes.h"
#include "platform/render/mesh_renderer.h"
#include "shell/utilities/deep_clone_tool.h"
#include "shell/utilities/game_util.h"
#include "shell/utilities/load_tool.h"
#include "shell/utilities/local_storage_manager.h"
#include "shell/utilities/model_icon.h"
#include "shell/utilities/texture_asset_utils.h"
#include "shell/utilities/tool_unit.h"
#include "shell/utilities/util.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using UtilitiesTest = GameTest;

struct Order {
    std::string name;
    std::vector<int> sizes;
    bool operator==(const Order&) const = default;
};
// The JSON library finds this pair by argument-dependent lookup, so both must stay in the
// namespace of Order.
void to_json(Json& json, const Order& order) { json = {{"name", order.name}, {"sizes", order.sizes}}; }
// A missing key throws from at instead of leaving a field empty.
void from_json(const Json& json, Order& order) { order = {json.at("name"), json.at("sizes")}; }

TEST_F(UtilitiesTest, DatesAndTimers) {
    const DateTime start(2021, 3, 5);
    const DateTime later(2021, 3, 6, 2, 3, 4);
    // The days are folded into the hours: one day and two hours make 26. A negative span shows as
    // zero.
    EXPECT_EQ(GameUtil::toTimer(later - start), "26:03:04");
    EXPECT_EQ(GameUtil::toTimer(start - later), "00:00:00");
    EXPECT_TRUE(GameUtil::IsSameday(DateTime(2021, 3, 5, 23, 59), start));
    EXPECT_FALSE(GameUtil::IsSameday(DateTime(2022, 3, 5), start));
}

TEST_F(UtilitiesTest, ParsingIntegers) {
    EXPECT_EQ(Util::ParseToMinInt2(" 5+ "), 5);
    // The trailing plus is optional, but the digits are not. This parser throws where
    // ConvertStringToInt32 below returns 0.
    EXPECT_THROW(Util::ParseToMinInt2("+"), std::invalid_argument);
    EXPECT_EQ(Util::ConvertStringToInt32(" -12"), -12);
    // The last text is well formed but beyond the 32-bit limit of 2,147,483,647. A caller cannot
    // tell any of these from a real 0.
    for (const char* text : {"x", "", "1x", "+-1", "99999999999"})
        EXPECT_EQ(Util::ConvertStringToInt32(text), 0);
}

TEST_F(UtilitiesTest, RecordsAreStoredCompactlyAndAFailedWriteKeepsTheOldOne) {
    const LocalStorageManager& store = LocalStorageManager::Instance();
    EXPECT_EQ(store.getStoragePath("a.json"), dataFolder.path.string() + "/config_v0.1.9/a.json");
    EXPECT_FALSE(store.IsFileExist("a.json"));
    // An absent record throws; no default one is made up.
    EXPECT_ANY_THROW(store.LoadFromFile<Order>("a.json"));

    const Order order{"ring", {1, 2}};
    EXPECT_TRUE(store.SaveToJson(order, "a.json"));
    EXPECT_EQ(Files::Read(store.getStoragePath("a.json")), R"({"name":"ring","sizes":[1,2]})");
    // A folder in the place of the temporary file makes the write fail.
    Files::CreateFolder(store.getStoragePath("a.json.tmp"));
    // The failure comes back as false, not as an exception, and the record saved before is still
    // there to load.
    EXPECT_FALSE(store.SaveToJson("{}", "a.json"));
    EXPECT_EQ(store.LoadFromFile<Order>("a.json"), order);
}

// A photo is handed over with its size alone, and decoded when its pixels are first wanted.
TEST_F(UtilitiesTest, OnlyAPhotoWithASoundHeaderIsHandedOverAndItsPixelsAreDecodedWhenFirstRead) {
    const Color red{1, 0, 0, 1};
    Texture earlier(2, 2);
    // Saved first under the same name, so the width of 4 found later proves that a second save
    // replaces the first.
    TextureAssetUtils::SavePhoto(earlier, "3");
    Texture photo(4, 4);
    photo.Fill(red);
    TextureAssetUtils::SavePhoto(photo, "3");
    const std::string whole = Files::Read(TextureAssetUtils::GetTexturePath("3")).value();
    // Its picture data torn off before its end.
    const std::string cutShort = whole.substr(0, whole.size() - 16);
    // The five names cover the cases: 3 is whole, 4 has no picture header, 5 has no file, and 6
    // and 7 keep the header with their size but lose the end of their data.
    Files::Write(dataFolder.path / "BAUBLE_WORKS/4.png", "torn");
    for (const char* name : {"6.png", "7.png"})
        Files::Write(dataFolder.path / "BAUBLE_WORKS" / name, cutShort);

    std::map<std::string, Asset<Texture>> photos;
    const Ref<Component> album = Node::Create("Album")->Add<Component>();
    for (const char* name : {"3", "4", "5", "6", "7"}) {
        // The callback copies name because the routines go on running after the loop has moved on,
        // while photos is shared by them all.
        album->StartRoutine(TextureAssetUtils::LoadTextrue(
            name, [&photos, name](Asset<Texture> loaded) { photos[name] = loaded; }));
    }
    RunFrames(4);
    // Only 3, 6 and 7 arrive. For 4 and 5 the callback is not called at all.
    ASSERT_EQ(photos.size(), 3u);
    EXPECT_EQ(Files::Read(dataFolder.path / "BAUBLE_WORKS/4.png.bad"), "torn");
    for (const auto& [name, loaded] : photos) {
        EXPECT_EQ(loaded->Width(), 4) << name;
        // The width above came from the header, so asking for it did not set off the decoding.
        EXPECT_FALSE(loaded->IsMade()) << name;
    }
    // One cut short shows clear and is set aside once it is decoded, unless a new photo has replaced it.
    EXPECT_TRUE(Files::Exists(dataFolder.path / "BAUBLE_WORKS/6.png"));
    TextureAssetUtils::SavePhoto(photo, "7");
    EXPECT_EQ(photos.at("3")->GetPixel(3, 3), red);
    // Reading a pixel is what decodes the photo, so the checks on the set-aside files have to come
    // after this.
    for (const char* name : {"6", "7"}) EXPECT_EQ(photos.at(name)->GetPixel(3, 3), CLEAR) << name;
    EXPECT_EQ(Files::Read(dataFolder.path / "BAUBLE_WORKS/6.png.bad"), cutShort);
    EXPECT_EQ(Files::Read(dataFolder.path / "BAUBLE_WORKS/7.png"), whole);
    EXPECT_FALSE(Files::Exists(dataFolder.path / "BAUBLE_WORKS/7.png.bad"));
}

// An icon is drawn once for each template and angles, and the least recently used goes past a few dozen.
TEST_F(UtilitiesTest, ModelIconsAreDrawnOnceAndKeptWithinABound) {
    StartPictures(64, 64);
    Assets::AddTemplate("Test/Block", [] {
        const Ref<MeshRenderer> block = Node::Create("Block")->Add<MeshRenderer>();
        block->mesh = kit::RoundedBox({1, 2, 0.5f}, 0.1f).ToMesh();
        block->materials = {kit::Unlit(Color{1, 0, 0})};
        return block->node;
    });
    const Asset<Sprite> front = ModelIcon("Test/Block", {0, 0, 0});
    ASSERT_TRUE(front);
    EXPECT_EQ(ModelIcon("Test/Block", {0, 0, 0}), front);
    const Asset<Sprite> turned = ModelIcon("Test/Block", {0, 90, 0});
    EXPECT_NE(turned, front);
    // Using the front keeps it; the turned one is then the oldest, and goes with the forty-ninth icon.
    EXPECT_EQ(ModelIcon("Test/Block", {0, 0, 0}), front);
    // The front and the turned icon with these 46 make 48, which all still fit; 47 degrees is then
    // the forty-ninth.
    for (int degrees = 1; degrees <= 46; ++degrees) ModelIcon("Test/Block", {float(degrees), 0, 0});
    EXPECT_EQ(ModelIcon("Test/Block", {0, 0, 0}), front);
    ModelIcon("Test/Block", {47, 0, 0});
    EXPECT_EQ(ModelIcon("Test/Block", {0, 0, 0}), front);
    // Asked for last, since asking for an icon that has gone draws it anew and takes up a place.
    EXPECT_NE(ModelIcon("Test/Block", {0, 90, 0}), turned);
}

TEST_F(UtilitiesTest, CopiesKeepThePlacementAskedFor) {
    using enum LoadTool::StayOption;
    const Ref<Node> original = Node::Create("Original");
    original->SetLocalPosition(RIGHT);
    const Ref<Node> parent = Node::Create("Parent");
    parent->SetLocalPosition(UP);
    // With the parent at UP, World keeps the original's RIGHT, Local reads RIGHT as an offset from
    // the parent, and Reset drops the offset so that the copy sits on the parent.
    EXPECT_EQ(LoadTool::Copy(original, parent, World)->Position(), RIGHT);
    EXPECT_EQ(LoadTool::Copy(original, parent, Local)->Position(), RIGHT + UP);
    EXPECT_EQ(LoadTool::Copy(original, parent, Reset)->Position(), UP);
    EXPECT_FALSE(LoadTool::CopyResource<Graphic>("Nothing", parent));
    EXPECT_TRUE(LoadTool::CopyOrCreate<Graphic>("Nothing", parent));

    // The count is checked without running a frame, so the children must be gone when the call
    // returns.
    ToolUnit::RemoveAllChildrenImmediate(parent);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(UtilitiesTest, ClonesEqualTheirOriginals) {
    // The name holds characters with a meaning in XML, so it survives only if they are escaped on
    // writing and restored on reading.
    const Order order{"</value> & \"more\"", {3, -4}};
    EXPECT_EQ(DeepCloneTool::CloneByBinary(order), order);
    EXPECT_EQ(DeepCloneTool::CloneByXml(order), order);
    const std::vector shared{MakeAsset<Order>(order)};
    const auto clone = DeepCloneTool::CloneByFields(shared);
    // The element is a handle, so the clone must make a new object behind it; copying the handle
    // would share the original.
    EXPECT_NE(clone[0], shared[0]);
    EXPECT_EQ(*clone[0], order);
}

}  // namespace
}  // namespace bauble
