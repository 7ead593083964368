/*
 * Exercises the small helpers the rest of the framework leans on: random ids, angles, containers,
 * node copies, rays, waits and animation sampling. Most tests choose inputs whose result can be
 * worked out by hand, then add the edge input: null, empty, parallel, out of reach or unknown
 * name. Those edges are expected to give a default, an empty reference or a non-finite value, and
 * in one case a log line too. Tests that depend on time drive it themselves with RunFrames or
 * RunSeconds.
 */
#include <set>

#include "core/utilities/animation_util.h"
#include "core/utilities/collection_util.h"
#include "core/utilities/math_util.h"
#include "core/utilities/non_repeat_random.h"
#include "core/utilities/object_util.h"
#include "core/utilities/ray_util.h"
#include "core/utilities/transform_rotate.h"
#include "core/utilities/wait_util.h"
#include "support/game_test.h"

namespace bauble::KR::Core {
namespace {

using FrameworkUtilitiesTest = GameTest;

std::vector<int> Draw(NonRepeatRandom& random, int count) {
    std::vector<int> ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i) ids.push_back(random.RandomId());
    return ids;
}

// Ids start at 0, so a left of -1 leaves nothing out and gives the full set.
std::set<int> AllBut(int count, int left) {
    std::set<int> ids;
    for (int i = 0; i < count; ++i) {
        if (i != left) ids.insert(i);
    }
    return ids;
}

TEST_F(FrameworkUtilitiesTest, TheRandomSourceNeverRepeatsWithinAPass) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Fixed seeds make a failure repeatable, and twenty of them cover different orders.
        Random::Seed(seed);
        NonRepeatRandom five(5);
        // Thirteen draws are passes of 5, 4 and 4. A later pass leaves out the id drawn last, so
        // that it cannot come twice running: if the first five end in 3, the next four are 0, 1, 2
        // and 4 in some order.
        const std::vector<int> ids = Draw(five, 13);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.begin() + 5), AllBut(5, -1));
        EXPECT_EQ(std::set<int>(ids.begin() + 5, ids.begin() + 9), AllBut(5, ids[4]));
        EXPECT_EQ(std::set<int>(ids.begin() + 9, ids.end()), AllBut(5, ids[8]));
        // Reset also forgets the last id, so the next five draws hold all five again.
        five.Reset();
        const std::vector<int> afterReset = Draw(five, 5);
        EXPECT_EQ(std::set<int>(afterReset.begin(), afterReset.end()), AllBut(5, -1));

        // With two ids, holding back the last one leaves a single choice, so the draws must
        // alternate.
        NonRepeatRandom two(2);
        const std::vector<int> alternating = Draw(two, 6);
        for (size_t i = 1; i < alternating.size(); ++i) EXPECT_NE(alternating[i], alternating[i - 1]);
    }
    // One id has no other to give way to and does repeat; an empty source answers -1.
    NonRepeatRandom one(1), none(0);
    EXPECT_EQ(Draw(one, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(none.RandomId(), -1);
}

TEST_F(FrameworkUtilitiesTest, AnglesWrapIntoHalfTurnsEvenWhenHuge) {
    // 540 - 360 = 180 and -540 + 360 = -180, so both ends of the range can come out, with the sign
    // of the input. The last case is about 3.9e11, where neighbouring floats lie 32768 apart:
    // taking off 360 in a loop would change nothing and never end.
    const std::pair<float, float> cases[] = {{540, 180},   {-181, 179}, {181, -179},
                                             {-540, -180}, {90, 90},    {360.f * (1 << 30), 0}};
    for (auto [angle, wrapped] : cases) EXPECT_NEAR(MathUtil::WrapAngle(angle), wrapped, 1e-3f) << angle;
    // An infinite angle must come back as it is and not hang the wrap.
    EXPECT_TRUE(std::isinf(MathUtil::WrapAngle(INFINITY)));
    // The tolerance is inclusive: a difference of exactly 0.5 passes, 0.6 does not.
    EXPECT_TRUE(MathUtil::Approximately(1, 1.5f, 0.5f));
    EXPECT_FALSE(MathUtil::Approximately(1, 1.6f, 0.5f));
}

TEST_F(FrameworkUtilitiesTest, DictionariesKeepTheFirstOfAKeyAndFallBackToDefaults) {
    struct Item {
        std::string key;
        int value;
    };
    const std::vector<Item> items{{"a", 1}, {"b", 2}, {"a", 3}};
    // The third item repeats the key "a", and its 3 is dropped in favour of the earlier 1.
    auto dict = DictionaryUtil::Create(
        &items, [](const Item& item) { return item.key; }, [](const Item& item) { return item.value; });
    ASSERT_TRUE(dict);
    EXPECT_EQ(*dict, (std::unordered_map<std::string, int>{{"a", 1}, {"b", 2}}));
    // A null list gives no dictionary at all, which differs from an empty one.
    EXPECT_FALSE(DictionaryUtil::Create(static_cast<const std::vector<Item>*>(nullptr),
                                        [](const Item& item) { return item.key; }));

    EXPECT_EQ(DictionaryExtensions::GetValue(&*dict, "c"), 0);
    EXPECT_EQ((DictionaryUtil::GetValue<std::unordered_map<std::string, int>>(nullptr, "a")), 0);
    // Unlike a plain lookup, this stores the default under the missing key. The sum below then
    // takes in 1 + 2 + 0, once for each of the two ForEach forms, which makes 6.
    EXPECT_EQ(DictionaryUtil::GetOrAddDefaultValue(&*dict, "c"), 0);
    EXPECT_TRUE(dict->contains("c"));
    int sum = 0;
    DictionaryUtil::ForEach(&*dict, [&](const std::string&, int value) { sum += value; });
    // The shape of the callback picks the form: key and value above, value alone here.
    DictionaryUtil::ForEach(&*dict, [&](int value) { sum += value; });
    EXPECT_EQ(sum, 6);

    EXPECT_EQ(ListUtil::Create(3, 'x'), std::vector<char>(3, 'x'));
    const std::vector<int> empty;
    // An empty list gives the type's default, since there is no index to draw.
    EXPECT_EQ(ListUtil::GetRandomItem(&empty), 0);
    const std::vector<int> only{9};
    EXPECT_EQ(ListUtil::GetRandomItem(&only), 9);
}

TEST_F(FrameworkUtilitiesTest, CopiesKeepTheChosenPose) {
    const Ref<Node> parent = Node::Create("Parent");
    // The parent stands off the origin so that the three options give different places: Local adds
    // up to 10 + 1 = 11 along x, World keeps 1, and Reset lands on the parent at 10.
    parent->SetPosition({10, 0, 0});
    const Ref<Node> original = Node::Create("Original");
    original->SetPosition({1, 2, 3});
    using TransformUtil::StayOption;

    EXPECT_THAT(ObjectUtil::Instantiate(original, parent, StayOption::Local)->Position(),
                IsNear(Vec3(11, 2, 3), 1e-5f));
    EXPECT_THAT(ObjectUtil::Instantiate(original, parent, StayOption::World)->Position(),
                IsNear(Vec3(1, 2, 3), 1e-5f));
    EXPECT_THAT(ObjectUtil::Instantiate(original, parent, StayOption::Reset)->Position(),
                IsNear(Vec3(10, 0, 0), 1e-5f));
    EXPECT_FALSE(ObjectUtil::Instantiate(Ref<Node>(), parent));

    const Ref<TransformRotate> made = ObjectUtil::InstantiateOrCreate<TransformRotate>(Ref<Node>(), parent);
    EXPECT_EQ(made->node->Parent(), parent);
    EXPECT_EQ(SceneObjectExtensions::GetOrAddComponent<TransformRotate>(made->node), made);
    // From a component template: the copy of that very component, or a new one on a new node without it.
    original->Add<TransformRotate>()->speed = 45;
    // The original now carries two components of one type, told apart by their speeds. A copy that
    // merely looked the type up could return the one with 45.
    const Ref<TransformRotate> second = original->Add<TransformRotate>();
    second->speed = 30;
    const Ref<TransformRotate> copied = ObjectUtil::InstantiateOrCreate(second, parent);
    EXPECT_EQ(copied->node->Parent(), parent);
    EXPECT_NE(copied->node, original);
    EXPECT_EQ(copied->speed, 30);
    const Ref<TransformRotate> fresh = ObjectUtil::InstantiateOrCreate(Ref<TransformRotate>(), parent);
    EXPECT_EQ(fresh->node->Parent(), parent);
    // The speed of a newly made component, which shows that nothing was carried over from the
    // template above.
    EXPECT_EQ(fresh->speed, 10);
    EXPECT_FALSE(ObjectUtil::GetOrAddComponent<TransformRotate>(Ref<Node>()));
    EXPECT_THAT(
        logLines,
        testing::Contains("ObjectUtil->GetOrAddComponent: component [TransformRotate] can NOT be added."));

    // The node starts at the parent's (10, 0, 0). The first call sets the world height to 5, the
    // second adds 1 to the local x, which gives (11, 5, 0).
    TransformUtil::SetPosY(made->node, 5);
    TransformExtensions::AddLocalPosX(made->node, 1);
    EXPECT_THAT(made->node->Position(), IsNear(Vec3(11, 5, 0), 1e-5f));
    // Set first, so that the change to UI below can be seen. The parent itself must keep its
    // layer.
    made->node->layer = Layer::Default;
    TransformUtil::SetChildLayer(parent, Layer::UI);
    EXPECT_EQ(parent->layer, Layer::Default);
    EXPECT_EQ(made->node->layer, Layer::UI);
}

TEST_F(FrameworkUtilitiesTest, ASpinnerTurnsAboutItsAxis) {
    const Ref<TransformRotate> spinner = Node::Create("Spinner")->Add<TransformRotate>();
    spinner->speed = 90;
    spinner->axis = TransformRotate::AroundAxis::Z;
    RunSeconds(1);
    // At 90 degrees a second, the tolerance of 2 degrees allows about 0.02 seconds of difference
    // in the time run.
    EXPECT_NEAR(spinner->node->EulerAngles().z, 90, 2);
}

TEST_F(FrameworkUtilitiesTest, RaysMeetPlanesOfOneCoordinate) {
    // The ray falls as fast as it moves along x, so from height 2 it meets y = 0 at x = 2, and x =
    // 1 at height 1.
    const Ray ray{{0, 2, 0}, glm::normalize(Vec3(1, -1, 0))};
    EXPECT_THAT(RayUtil::GetWorldPosByY(ray, 0), IsNear(Vec3(2, 0, 0), 1e-5f));
    EXPECT_THAT(RayUtil::GetWorldPosByX(ray, 1), IsNear(Vec3(1, 1, 0), 1e-5f));
    // A ray that runs along the plane never meets it. The helper has no failure flag, so callers
    // must test that the point is finite.
    const Vec3 parallel = RayUtil::GetWorldPosByY(Ray{{0, 1, 0}, {1, 0, 0}}, 0);
    EXPECT_FALSE(std::isfinite(parallel.x));
}

TEST_F(FrameworkUtilitiesTest, CameraRaysFindTheNearestColliderOnTheirMask) {
    const Ref<Camera> camera = Node::Create("Camera")->Add<Camera>();
    // The boxes reach half a unit from their centres, so the near one's face is at z = 3.5 and the
    // far one's at 7.5. The distances below are chosen around these two.
    const Ref<BoxCollider> near = Node::Create("Near")->Add<BoxCollider>();
    near->node->SetPosition({0, 0, 4});
    near->node->layer = Layer::Cuttable;
    const Ref<BoxCollider> far = Node::Create("Far")->Add<BoxCollider>();
    far->node->SetPosition({0, 0, 8});

    const Vec2 centre = camera->PixelSize() / 2.f;
    const LayerMask notCuttable = LayerMask::All().Without(Layer::Cuttable);
    struct Case {
        float maxDistance;
        LayerMask mask;
        Ref<BoxCollider> expected;
    };
    // A reach of 5 with the near box masked out stops short of 7.5, and a reach of 3 stops short
    // of 3.5, so both expect nothing.
    for (const Case& c :
         {Case{Physics::RAY_REACH, LayerMask::All(), near}, Case{Physics::RAY_REACH, notCuttable, far},
          Case{5, notCuttable, {}}, Case{3, LayerMask::All(), {}}}) {
        const Ref<Collider> expected = c.expected;
        EXPECT_EQ(RayUtil::RaycastByScreenPos(*camera, centre, c.maxDistance, c.mask), expected);
        EXPECT_EQ(RayUtil::RaycastByViewPort(*camera, {0.5f, 0.5f}, c.maxDistance, c.mask), expected);
        // The point lies between the boxes and gives the direction alone: the far box behind it is
        // still found, and the near one in front of it still blocks.
        EXPECT_EQ(RayUtil::RaycastByWorldPos(*camera, {0, 0, 6}, c.maxDistance, c.mask), expected);
        EXPECT_EQ(RayUtil::Raycast({{0, 0, 0}, {0, 0, 1}}, c.maxDistance, c.mask), expected);
    }

    // A hit record is filled on a hit and left as it was on a miss.
    RaycastHit hit;
    ASSERT_TRUE(RayUtil::RaycastByScreenPos(*camera, centre, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 3.5f), 1e-4f));
    // Misses for two reasons: here the reach of 3 ends before 3.5; in the next call the ray climbs
    // to about 4.4 by z = 3.5, well over the box.
    EXPECT_FALSE(RayUtil::RaycastByViewPort(*camera, {0.5f, 0.5f}, hit, 3));
    EXPECT_FALSE(RayUtil::RaycastByWorldPos(*camera, {0, 5, 4}, hit));
    EXPECT_EQ(hit.collider, near);
    // The mask skips the near box, and a reach of 10 is enough for the far face at 7.5.
    ASSERT_TRUE(RayUtil::RaycastByWorldPos(*camera, {0, 0, 6}, hit, 10, notCuttable));
    EXPECT_EQ(hit.collider, far);
    EXPECT_THAT(hit.point, IsNear(Vec3(0, 0, 7.5f), 1e-4f));
}

struct Waiter : Component {
    int ran = 0;
    void Count() { ++ran; }
};

TEST_F(FrameworkUtilitiesTest, WaitsRunTheirActionOnceAtTheirEnd) {
    const Ref<Waiter> zero = Node::Create("Zero")->Add<Waiter>();
    // A wait of no frames runs its action inside StartRoutine, before any frame has passed.
    zero->StartRoutine(WaitUtil::WaitForFrame(0, [zero] { zero->Count(); }));
    EXPECT_EQ(zero->ran, 1);

    const Ref<Waiter> two = Node::Create("Two")->Add<Waiter>();
    two->StartRoutine(WaitUtil::WaitForFrame(2, [two] { two->Count(); }));
    RunFrames();
    EXPECT_EQ(two->ran, 0);
    RunFrames();
    EXPECT_EQ(two->ran, 1);

    bool open = true;
    const Ref<Waiter> gate = Node::Create("Gate")->Add<Waiter>();
    gate->StartRoutine(WaitUtil::WaitWhile([&open] { return open; }, [gate] { gate->Count(); }));
    // A wait may be started without an action; it runs beside the gate and must not touch the
    // count.
    gate->StartRoutine(WaitUtil::WaitForTime(0.5f));
    RunFrames(3);
    EXPECT_EQ(gate->ran, 0);
    // The condition holds a reference to this variable, so the running routine sees the change.
    // Two frames give it time to notice, and a count of exactly 1 shows that the action is not
    // repeated.
    open = false;
    RunFrames(2);
    EXPECT_EQ(gate->ran, 1);
}

TEST_F(FrameworkUtilitiesTest, SamplingPosesAStateAtOnce) {
    // The clip lasts 2 seconds and its height equals its time, so the y read back is the moment
    // that was sampled.
    const Asset<AnimationClip> clip = MakeClip("Lift", 2, Loop::No, [](Pose& pose, float time) {
        pose.Move("", {0, time, 0});
    });
    const Ref<Animator> animator = Node::Create("Arm")->Add<Animator>();
    animator->controller = MakeController(clip);
    ASSERT_TRUE(AnimationUtil::GetAnimState(*animator));
    EXPECT_EQ(AnimationUtil::GetAnimState(*animator, "Lift")->name, "Lift");
    EXPECT_FALSE(AnimationUtil::GetAnimState(*animator, "Drop"));
    // The last argument makes the time a fraction of the clip: 0.5 of 2 seconds is height 1. With
    // false below, 1.5 is taken as seconds.
    AnimationUtil::Sample(*animator, 0.5f, "Lift", true);
    EXPECT_NEAR(animator->node->LocalPosition().y, 1, 1e-4f);
    AnimationExtensions::Sample(*animator, 1.5f, "Lift", false);
    EXPECT_NEAR(animator->node->LocalPosition().y, 1.5f, 1e-4f);

    // The default clip, held at its moment.
    AnimationUtil::SampleClip(*animator, 0.25f, "", true);
    // The clip was set at 0.25 of 2 seconds, height 0.5. Half a second of play would lift it to 1,
    // so an unchanged height shows that it is held.
    RunSeconds(0.5f);
    EXPECT_NEAR(animator->node->LocalPosition().y, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace bauble::KR::Core
