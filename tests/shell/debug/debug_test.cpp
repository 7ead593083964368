/*
 * Checks the debug settings, with and without their asset, and then runs the debug test scene:
 * frame rate display, bottle, feedback keys and the change to the next scene. The module flags are
 * read through CommonDebugData, which answers true only while DebugSettings as a whole is enabled.
 */
#include "platform/base/time.h"
#include "platform/scene/scenes.h"
#include "shell/debug/common_debug_data.h"
#include "shell/debug/efps.h"
#include "shell/debug/test_components.h"
#include "support/pictures.h"
#include "support/pointer.h"

namespace bauble {
namespace {

using KR::Core::DebugSettings;
using DebugTest = PointerTest;

TEST_F(DebugTest, TheShippedSettingsAreSwitchedOff) {
    ASSERT_TRUE(DebugSettings::Instance());
    EXPECT_FALSE(DebugSettings::Instance()->IsEnabled());
    ASSERT_TRUE(CommonDebugData::SettingsInstance());
    // Setting the flag is not enough, as the main switch is still off. Once that is on, god mode
    // answers true, while logging stays false because its own flag was not set.
    CommonDebugData::SettingsInstance()->godMode = true;
    EXPECT_FALSE(CommonDebugData::InGodMode());
    DebugSettings::Instance()->SetIsEnabled(true);
    EXPECT_TRUE(CommonDebugData::InGodMode());
    EXPECT_FALSE(CommonDebugData::DebugLogEnabled());
}

TEST_F(DebugTest, WithoutTheAssetTheSettingsAreEmptyAfterOneWarning) {
    // The loader now yields an empty asset. Instance() must still return usable settings, and
    // asking twice must log the warning once.
    Assets::Add<DebugSettings>(DebugSettings::RESOURCE_PATH, [] { return Asset<DebugSettings>(); });
    ASSERT_TRUE(DebugSettings::Instance());
    EXPECT_FALSE(DebugSettings::Instance()->IsEnabled());
    EXPECT_EQ(std::ranges::count(logLines,
                                 "DebugSettingsSingletonProvider->ProvideSingleton: can NOT load from "
                                 "resource path debug/debug_settings, provide default."),
              1);
    EXPECT_FALSE(CommonDebugData::SettingsInstance());
    EXPECT_FALSE(CommonDebugData::FpsHUDEable());
    // The missing asset is intended here, so the expected number is set to what was recorded.
    expectedMissingAssets = Assets::Missing().size();
}

TEST_F(DebugTest, TheFirstRecordOfATypeAnswers) {
    DebugSettings settings;
    const auto first = std::make_shared<CommonDebugData>();
    settings.moduleDatas = {first, std::make_shared<CommonDebugData>()};
    EXPECT_EQ(settings.GetModuleData<CommonDebugData>(), first);
    // The editor records are looked up separately, so the two module records do not answer here.
    EXPECT_FALSE(settings.GetEditorData<CommonDebugData>());
}

TEST_F(DebugTest, TheFrameRateShowsAboutWhatItIs) {
    Scenes::Load("Test");
    RunFrames();
    const Ref<EFPS> fps = Scenes::Find<EFPS>();
    ASSERT_TRUE(fps);
    EXPECT_EQ(Time::TargetFrameRate(), EFPS::TARGET_FRAME_RATE);
    // Frames now last a thirtieth of a second, and 1.2 seconds give the counter time to settle
    // near 30.
    frameSeconds = 1.f / 30;
    RunSeconds(1.2f);
    EXPECT_NEAR(fps->mFPS, 30, 1);
    const Ref<Text> label = fps->node->GetInChildren<Text>();
    EXPECT_EQ(label->text, fmt::format("FPS:{:.2f}", fps->mFPS));
    EXPECT_EQ(label->GetRect()->ScreenRect().min.x, 20);

    // The bottle comes and goes.
    const Ref<born2> maker = Scenes::Find<born2>();
    maker->BornB();
    StartPictures();
    TakePicture("debug_test_scene");
    const Ref<Node> bottle = maker->bottle02;
    EXPECT_THAT(bottle->Position(), IsNear(maker->pos->Position(), 1e-5f));
    RunSeconds(3.2f);
    // The maker's bottle is destroyed within about three seconds, which turns this Ref false.
    EXPECT_FALSE(bottle);
    EXPECT_EQ(Scenes::Find<TestMesh>()->combine.size(), 1);
    EXPECT_TRUE(Scenes::Find<VertexTest>()->skin);

    // Each of the keys plays its own set of feedbacks, and only that.
    const Ref<KeyTest> keys = Scenes::Find<KeyTest>();
    ASSERT_TRUE(keys);
    for (const auto& [key, played] :
         {std::pair{'A', keys->color1}, {'S', keys->color2}, {'D', keys->color3}}) {
        TapKey(Key{key});
        for (const Ref<FeedbackPlayer>& set : {keys->color1, keys->color2, keys->color3}) {
            EXPECT_EQ(set->IsPlaying(), set == played) << key;
        }
        // Lets the set finish, since one still playing would fail the check for the next key.
        RunSeconds(0.6f);
    }

    Scenes::Find<StaticTest>()->LoadNext();
    RunFrames();
    // The value is static, so it outlives the scene that set it.
    EXPECT_EQ(StaticTest::StaticValue, 1);
    EXPECT_TRUE(Scenes::Find<EFPS>());
}

}  // namespace
}  // namespace bauble
