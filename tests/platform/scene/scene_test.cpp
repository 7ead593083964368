/*
 * Checks the life of nodes and components, how they are copied, and how scenes and templates are
 * loaded. Most tests put probes on nodes, which write each callback to one shared list, then run
 * frames and compare the list, so the order of the calls is checked as well as their number.
 * Changes to the tree call back at once, while starts, updates, destruction and scene loads wait
 * for a frame.
 */
#include "platform/base/time.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;
std::vector<std::string> calls;
// Empties the list as it hands it over, so each check sees only what came after the one before.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

// What the probes of an earlier test in the same process noted as they died is not this test's.
class SceneTest : public GameTest {
protected:
    SceneTest() { calls.clear(); }
};

class Probe : public Component {
    void Awake() override { note("awake"); }
    void OnEnable() override { note("enable"); }
    void Start() override { note("start"); }
    void Update() override { note("update"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    // Reads the node's name at the time of the call, so the node has to be there still in
    // OnDestroy().
    void note(const char* what) { calls.push_back(node->name + " " + what); }
};

Ref<Node> Probed(const char* name, Ref<Node> parent = nullptr) {
    return Node::Create(name, parent)->Add<Probe>()->node;
}

// A plain record with a reference in it, to show that a copy also redirects references held inside
// a list of records.
struct Link {
    Ref<Node> to;
    int weight = 0;
    RECORD_FIELDS(to, weight)
};

class Wiring : public Component {
public:
    // Has to be set: Assets::Verify() reports it when it is empty.
    Ref<Node> inside;
    OptionalRef<Node> outside;
    std::vector<Link> links;
    Event<> clicked;
    int clicks = 0;
    // Left out of the copied fields on purpose of the test below, where a copy starts again at 0.
    int scratch = 0;
    COPIED_FIELDS(Component, inside, outside, links, clicked, clicks)

    void Click() { ++clicks; }
};

TEST_F(SceneTest, ComponentsLiveInTreeOrderAndDieAtTheEndOfTheFrame) {
    Ref<Node> parent = Node::Create("a");
    parent->SetActive(false);
    // The child gets its probe before the parent does, yet the parent wakes first: the place in
    // the tree decides, not the order of adding.
    Ref<Node> child = Probed("b", parent);
    parent->Add<Probe>();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    parent->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a awake", "a enable", "b awake", "b enable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "b start", "a update", "b update"));

    // Being switched off and on again brings a disable and an enable, but no second awake or
    // start.
    child->SetActive(false);
    child->SetActive(true);
    Ref<Node> rescued = Node::Create("rescued", parent);
    parent->Destroy();
    // A destroyed node stops being shown at once, though its components still get this frame's
    // update before they die.
    EXPECT_FALSE(child->IsShown());
    // Leaving the parent before the frame ends saves the node from dying with it.
    rescued->SetParent(nullptr);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("b disable", "b enable", "a update", "b update", "a disable",
                                         "b disable", "a destroy", "b destroy"));
    EXPECT_TRUE(rescued->IsShown());
    // A new node may take the place of a dead one, and the old handle must stay empty and not
    // point to the newcomer.
    Node::Create("takes a freed slot");
    EXPECT_FALSE(child);
    EXPECT_THROW(child->SetActive(true), EmptyHandleError);
}

TEST_F(SceneTest, AFaultEndsOnlyItsOwnCallback) {
    class Faulty : public Component {
        // Calling through an empty reference throws, which is the fault wanted here.
        void Start() override { Ref<Node>()->Destroy(); }
    };
    Node::Create("faulty")->Add<Faulty>();
    Probed("a");
    expectedFaults = 1;
    RunFrames();
    EXPECT_THAT(TakeCalls(), testing::Contains("a update"));
    // The log names the class, the callback and the node.
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Faulty::Start on faulty")));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Ref<Node> parent = Node::Create("parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vec3(2));
    Ref<Node> node = Node::Create("node");
    node->SetLocalPosition({3, 2, 3});

    // By default the world pose is kept. The node is 2 to the right of the parent, which faces
    // right and has scale 2, so locally it is 1 forward, with half the scale.
    node->SetParent(parent);
    EXPECT_THAT(node->LocalPosition(), IsNear(FORWARD, 1e-5f));
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(0.5f), 1e-5f));
    EXPECT_THAT(node->Forward(), IsNear(FORWARD, 1e-5f));
    parent->SetLocalPosition({});
    EXPECT_THAT(node->Position(), IsNear(Vec3(2, 0, 0), 1e-5f));
    // Here the local (0, 0, 1) is kept instead and becomes the world position.
    node->SetParent(nullptr, Keep::Local);
    EXPECT_THAT(node->Position(), IsNear(FORWARD, 1e-5f));

    // A scale of zero can't be inverted; the answer is zero and not an infinity.
    parent->SetLocalScale({});
    EXPECT_EQ(parent->InverseTransformPoint(ONE), Vec3(0));
    // A node can't go under its own child, which would close the tree into a ring.
    EXPECT_THROW(parent->SetParent(Node::Create("child", parent)), std::logic_error);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsOnlyAuthoredListeners) {
    Ref<Node> elsewhere = Node::Create("elsewhere");
    Ref<Wiring> original = Node::Create("root")->Add<Wiring>();
    original->inside = Node::Create("part", original->node);
    original->outside = elsewhere;
    original->links = {{original->inside, 3}, {elsewhere, 4}};
    original->clicks = original->scratch = 10;
    original->clicked.Bind(original, &Wiring::Click);
    // Would fail the test if it were copied along and then raised.
    original->clicked.Add(original, [] { FAIL(); });

    Ref<Wiring> copy = Instantiate(original);
    EXPECT_EQ(copy->node->name, "root(Clone)");
    EXPECT_EQ(copy->inside, copy->node->Find("part"));
    EXPECT_EQ(copy->outside, elsewhere);
    EXPECT_EQ(copy->links[0].to, copy->inside);
    EXPECT_EQ(copy->links[1].weight, 4);
    EXPECT_EQ(copy->scratch, 0);
    // Takes away listeners put in with Add(), but not the bound one. Raising the event then counts
    // the copy from its copied 10 to 11 and leaves the original at 10, so the binding was
    // redirected too.
    copy->clicked.RemoveAll();
    copy->clicked.Raise();
    EXPECT_EQ(copy->clicks, 11);
    EXPECT_EQ(original->clicks, 10);
}

TEST_F(SceneTest, AListenerEndsWithItsOwner) {
    Event<int> event;
    int heard = 0;
    Ref<Node> owner = Node::Create("owner");
    event.Add(owner, [&](int value) { heard += value; });
    Subscription subscription = event.Subscribe([&](int value) { heard += 10 * value; });
    event.Raise(1);
    subscription.reset();
    owner->Destroy();
    RunFrames();
    event.Raise(1);
    // The first raise gives 1 + 10; the second finds both listeners gone.
    EXPECT_EQ(heard, 11);
}

TEST_F(SceneTest, ScenesLoadHeldAdditiveAndSingle) {
    Assets::AddScene("Test/First", [] { Probed("first"); });
    Assets::AddScene("Test/Second", [] { Probed("second"); });
    Scenes::Load("Test/First.scene");
    Asset<SceneLoad> load = Scenes::Load("Second", LoadMode::Additive);
    // Held back, the load stops at READY, and not even a search through all nodes finds its scene.
    load->allowActivation = false;
    RunFrames(2);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_FALSE(Scenes::FindNode("second", Search::All));

    load->allowActivation = true;
    RunFrames();
    Ref<Node> second = Scenes::FindNode("second");
    // The first scene is still the active one, so this node belongs to it and goes when it is
    // unloaded.
    Ref<Node> newRoot = Node::Create("joins the active scene");
    Ref<Node> kept = Node::Create("kept", Scenes::FindNode("first"));
    // Saves the node although its parent is part of the scene that goes.
    kept->KeepAcrossScenes();
    Scenes::Unload("First");
    RunFrames();
    EXPECT_FALSE(newRoot);
    EXPECT_TRUE(second);
    EXPECT_EQ(Scenes::Active(), "Test/Second");

    Scenes::Load("Second");
    // Drops the notes made so far, so that the list holds only the reload.
    TakeCalls();
    RunFrames();
    // The old copy of the scene is destroyed before the new one wakes.
    EXPECT_THAT(TakeCalls(), ElementsAre("second disable", "second destroy", "second awake", "second enable",
                                         "second start", "second update"));
    EXPECT_TRUE(kept);
}

// So that a day's scenes and the next day's are never held at once; a load held back is built beside them.
TEST_F(SceneTest, ASingleLoadLetsTheScenesItReplacesGoBeforeItIsBuiltUnlessItIsHeldBack) {
    std::vector<bool> oldWasThere;
    Assets::AddScene("Test/Old", [] { Probed("old"); });
    Assets::AddScene("Test/New", [&oldWasThere] {
        // Noted while the new scene is being built, as afterwards the old one is gone either way.
        oldWasThere.push_back(bool(Scenes::FindNode("old", Search::All)));
        Probed("new");
    });
    for (const bool heldBack : {false, true}) {
        Scenes::Load("Test/Old");
        RunFrames();
        const Asset<SceneLoad> load = Scenes::Load("Test/New");
        // Set after the call to Load() but before a frame runs, which is when the load reads it.
        load->allowActivation = !heldBack;
        RunFrames();
        // Changes nothing in the first round; in the second it lets the waiting load finish.
        load->allowActivation = true;
        RunFrames();
        EXPECT_TRUE(Scenes::FindNode("new")) << heldBack;
        EXPECT_FALSE(Scenes::FindNode("old", Search::All)) << heldBack;
    }
    EXPECT_THAT(oldWasThere, ElementsAre(false, true));
}

// So that no frame builds all that a big scene copies while the loading bar waits for it.
TEST_F(SceneTest, AHeldBackLoadBuildsTheTemplatesItsSceneCopiesAFrameEachFirst) {
    std::vector<std::string> built;
    const auto note = [&built](const std::string& what) {
        built.push_back(fmt::format("{} {}", what, Time::FrameCount()));
    };
    for (const std::string key : {"Test/Shell", "Test/Dressing", "Test/Broken"}) {
        Assets::AddTemplate(key, [note, key] {
            if (key == "Test/Broken") throw std::runtime_error("no mesh");
            note(key);
            return Node::Create(key);
        });
    }
    for (const std::string scene : {"Test/Held", "Test/AtOnce"}) {
        Assets::AddScene(scene, [note, scene] {
            note(scene);
            Instantiate(Assets::LoadTemplate("Test/Shell"));
        });
    }
    // The broken template stands in the middle, to show that the ones after it are still built.
    for (const char* key : {"Test/Shell", "Test/Broken", "Test/Dressing"})
        Assets::BuildBeforeScene("Test/Held", key);
    Assets::BuildBeforeScene("Test/AtOnce", "Test/Dressing");
    // No template is added under this key, so the load below has to get by without it.
    Assets::BuildBeforeScene("Test/AtOnce", "Test/Unbuilt");

    const int64_t start = Time::FrameCount();
    const Asset<SceneLoad> held = Scenes::Load("Test/Held", LoadMode::Additive);
    held->allowActivation = false;
    // Shell is built in the first frame, the broken one takes the second and Dressing the third,
    // which leaves the scene itself for the fourth.
    RunFrames(3);
    EXPECT_LT(held->progress, SceneLoad::READY);
    // The broken one is told once, and the scene is built all the same.
    expectedFaults = 1;
    RunFrames();
    EXPECT_EQ(held->progress, SceneLoad::READY);
    held->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(held->isDone);
    // A load that is to show at once waits for nothing.
    Scenes::Load("Test/AtOnce", LoadMode::Additive);
    RunFrames();
    EXPECT_TRUE(Scenes::IsLoaded("Test/AtOnce"));
    const auto at = [start](const char* what, int64_t frame) {
        return fmt::format("{} {}", what, start + frame);
    };
    // Shell is noted once although both scenes copy it, since a template that is built is kept.
    // The held scene is built in frame 4 and let in during frame 5, so the other one follows in 6.
    EXPECT_THAT(built, ElementsAre(at("Test/Shell", 1), at("Test/Dressing", 3), at("Test/Held", 4),
                                   at("Test/AtOnce", 6)));
}

TEST_F(SceneTest, TemplatesSleepAndVerifyNamesWhatIsWrong) {
    Assets::AddTemplate("Test/Probe", [] { return Probed("probe"); });
    Assets::AddTemplate("Test/Broken", [] {
        // Asks for a key that was never added, and the node below leaves Wiring::inside unset: the
        // two complaints expected from Verify().
        Assets::LoadTemplate("Test/Nothing");
        return Node::Create("broken")->Add<Wiring>()->node;
    });
    Ref<Node> original = Assets::LoadTemplate("Test/Probe");
    RunFrames();
    // A template's components don't wake, even when a frame runs; only the copy's do, and at once.
    EXPECT_THAT(TakeCalls(), ElementsAre());
    Instantiate(original);
    EXPECT_THAT(TakeCalls(), ElementsAre("probe(Clone) awake", "probe(Clone) enable"));

    expectedMissingAssets = 1;
    EXPECT_THAT(Assets::Verify(), testing::IsSupersetOf({"Wiring::inside is unset on broken in a template",
                                                         "missing Node \"Test/Nothing\""}));
}

// The cap comes before the scale: 5 seconds are cut to MAX_DELTA, which the scale of 0.5 then
// halves.
TEST_F(SceneTest, ALongFrameIsCapped) {
    frameSeconds = 5;
    Time::SetScale(0.5f);
    RunFrames();
    EXPECT_EQ(Time::UnscaledDelta(), Time::MAX_DELTA);
    EXPECT_EQ(Time::Delta(), Time::MAX_DELTA / 2);
}

}  // namespace
}  // namespace bauble
