/*
 * Loads the start scenes and checks what happens, and in which order, on the way to the main
 * scene: old save keys are migrated, templates are built ahead and the SDK is set up. The fixture
 * registers a main scene that holds a node named Counter, so finding that node tells a test that
 * the main scene has been built.
 */
#include "platform/base/time.h"
#include "platform/storage/prefs.h"
#include "shell/startup/loading.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class StartupTest : public GameTest {
protected:
    StartupTest() {
        Assets::AddScene("Scenes/Main", [] { Node::Create("Counter"); });
    }
    void start(std::string_view scene) {
        Scenes::Load(scene);
        RunSeconds(1);
    }
};

TEST_F(StartupTest, TheSaveIsMigratedOnce) {
    // The same 5 everywhere tells the outcomes apart: a key is removed, reset to 1, or left at 5
    // like IsBGM.
    for (const char* key : {"Level", "OldLevel", "CoinCount", "Saw", "IsBGM"}) Prefs::SetInt(key, 5);
    start("Scenes/Loading");
    for (const char* key : {"Level", "OldLevel", "CoinCount"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    for (const char* key : {"Saw", "Abraser", "Hammer", "v0.1.9clear"})
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
    EXPECT_EQ(Prefs::GetInt("IsBGM"), 5);

    // A second migration would delete Level and put Saw back to 1. Comparing the whole file
    // catches any other change too.
    Prefs::SetInt("Level", 2);
    Prefs::SetInt("Saw", 3);
    ReopenStorage();
    const auto saved = Files::Read(dataFolder.path / "prefs.json");
    start("Scenes/Loading");
    EXPECT_EQ(Files::Read(dataFolder.path / "prefs.json"), saved);
}

TEST_F(StartupTest, MainWakesBehindAFullBarAndTheSdkIsSetUpLast) {
    Scenes::Load("Scenes/Loading");
    RunSeconds(0.25f);
    const Ref<Loading> loading = Scenes::Find<Loading>();
    // Half full after a quarter of a second, so the bar takes about half a second in all.
    EXPECT_NEAR(loading->progImg->fillAmount, 0.5f, 0.05f);
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindNode("Counter")); }));
    EXPECT_EQ(loading->progImg->fillAmount, 1);
    // Counter exists already, but the SDK has not been touched: its set-up comes within the next
    // 0.2 s, by when the loading object is gone.
    EXPECT_THAT(sdk.History(), testing::IsEmpty());

    RunSeconds(0.2f);
    EXPECT_FALSE(loading);
    EXPECT_EQ(Scenes::Active(), "Scenes/Main");
    EXPECT_THAT(sdk.History(), testing::ElementsAre("setup"));
}

TEST_F(StartupTest, TheTemplatesMarkedAheadAreBuiltOneAFrameWhileTheBarFillsAndNotWithTheMainScene) {
    int64_t mainBuilt = -1;
    Assets::AddScene("Scenes/Main", [&] {
        mainBuilt = Time::FrameCount();
        Node::Create("Counter");
    });
    std::vector<int64_t> built;
    for (const std::string key : {"Ahead/First", "Ahead/Broken", "Ahead/Second"}) {
        // The key is captured by value because the builder runs long after this loop has ended.
        Assets::AddTemplate(key, [&built, key] {
            if (key == "Ahead/Broken") throw std::runtime_error("no mesh");
            built.push_back(Time::FrameCount());
            return Node::Create(key);
        });
        Assets::BuildAhead(key);
    }
    // The broken one is told once, and the game starts all the same.
    expectedFaults = 1;
    Scenes::Load("Scenes/Loading");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::FindNode("Counter")); }));
    ASSERT_EQ(built.size(), 2u);
    EXPECT_GT(built[0], mainBuilt);
    // The broken template uses up a frame of its own: First in frame n, the throw in n + 1, Second
    // in n + 2.
    EXPECT_EQ(built[1], built[0] + 2);
    EXPECT_FALSE(Assets::BuildOneAhead());
    EXPECT_TRUE(Assets::LoadTemplate("Ahead/First"));
    // Loading a template that was built ahead does not run its builder again.
    EXPECT_EQ(built.size(), 2u);
}

TEST_F(StartupTest, TheLauncherNeitherMigratesNorSetsUp) {
    start("Scenes/Launcher");
    EXPECT_EQ(Scenes::Active(), "Scenes/Main");
    EXPECT_FALSE(Prefs::HasKey("v0.1.9clear"));
    EXPECT_THAT(sdk.History(), testing::IsEmpty());
}

}  // namespace
}  // namespace bauble
