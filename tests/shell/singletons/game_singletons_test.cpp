/*
 * Checks two kinds of shared object: a plain one whose set-up runs once, and a component one that
 * lives on a node of its own, outlasts scene loads and is gone after the game quits.
 */
#include "platform/scene/frame.h"
#include "shell/singletons/mono_singleton.h"
#include "shell/singletons/singleton_tool.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class Lamp : public MonoSingleton<Lamp> {};

struct Ledger : SingletonTool<Ledger> {
    // Asks for the instance while it is still being set up. A lookup that began the set-up again
    // here would recurse or push the count past 1.
    void Init() override { ++GetInstance().inits; }
    int inits = 0;
};

using GameSingletonsTest = GameTest;

TEST_F(GameSingletonsTest, APlainSingletonIsInitialisedOnceAndCanReachItselfMeanwhile) {
    EXPECT_EQ(&Ledger::GetInstance(), &Ledger::GetInstance());
    EXPECT_EQ(Ledger::GetInstance().inits, 1);
}

TEST_F(GameSingletonsTest, AComponentSingletonMakesItsOwnInstanceWhichLastsUntilTheGameCloses) {
    Ref<Lamp> placed = Node::Create("Placed")->Add<Lamp>();
    Ref<Lamp> instance = Lamp::Instance();
    // A component placed by hand does not become the shared instance, so it goes with its scene
    // while the instance stays.
    EXPECT_NE(instance, placed);
    EXPECT_EQ(instance->node->name, "T");

    Assets::AddScene("Empty", [] {});
    Scenes::Load("Empty");
    RunFrames(3);
    EXPECT_FALSE(placed);
    ASSERT_TRUE(instance);
    EXPECT_EQ(Lamp::Instance(), instance);

    Frame::Quit();
    EXPECT_FALSE(Lamp::Instance());
}

}  // namespace
}  // namespace bauble
