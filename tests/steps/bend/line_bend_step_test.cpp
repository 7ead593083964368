#include "steps/bend/line_bend_step.h"

#include <algorithm>
#include <cmath>

#include "content/workpieces/nuts.h"
#include "content/workpieces/spoons.h"
#include "platform/animation/mesh_sequence_player.h"
#include "platform/render/camera.h"
#include "steps/framework/objectives.h"
#include "support/ground_spoon.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using workpieces::SPOONS;

float Sum(const BoneWeight& weight) { return weight.weights[0] + weight.weights[1] + weight.weights[2]; }

// The weight that a bone gets, whichever of the three places holds it.
float WeightOf(const BoneWeight& weight, int bone) {
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        if (weight.bones[size_t(i)] == bone) total += weight.weights[size_t(i)];
    }
    return total;
}

TEST(LineBendWeightsTest, RunOnSmoothlyAlongTheChainAndHoldThoseOffItToItsEnds) {
    constexpr int BONES = 22;
    constexpr float START = -LineBendStep::SPOON_DEPTH;
    // Just before and after every half-bone boundary along the chain, the weights of every bone agree.
    for (int half = 1; half < 2 * BONES - 4; ++half) {
        const float boundary = START - float(half) * LineBendStep::BONE_KEY_DISTANCE;
        const BoneWeight before = LineBendStep::WeightAt(boundary + 1e-5f, BONES);
        const BoneWeight after = LineBendStep::WeightAt(boundary - 1e-5f, BONES);
        for (int bone = 0; bone < BONES; ++bone) {
            EXPECT_NEAR(WeightOf(before, bone), WeightOf(after, bone), 0.01f)
                << "half " << half << " bone " << bone;
        }
        EXPECT_NEAR(Sum(before), 1, 1e-5f);
    }
    // Before the chain, however far, and beyond it.
    for (float z : {START + 0.013f, START + 0.2f, START - 0.5f}) {
        const BoneWeight weight = LineBendStep::WeightAt(z, BONES);
        const int expected = z > START ? 0 : BONES - 1;
        EXPECT_NEAR(WeightOf(weight, expected), 1, 1e-5f) << z;
        for (int bone : weight.bones) EXPECT_TRUE(bone >= 0 && bone < BONES) << z;
    }
}

// How many places the values fall on, those within `apart` of each other taken as one, and on a circle of
// `around` when it is not 0.
size_t Places(std::vector<float> values, float apart, float around) {
    std::ranges::sort(values);
    size_t places = values.empty() ? 0 : 1;
    for (size_t i = 1; i < values.size(); ++i) places += values[i] - values[i - 1] > apart ? 1 : 0;
    if (around > 0 && places > 1 && values.front() + around - values.back() <= apart) --places;
    return places;
}

class LineBendStepTest : public ProgressionTest {
protected:
    LineBendStepTest() {
        StartPictures();
        OpenDay();
        RunFrames();
    }

    // Runs the step on the spoon with a tap whenever the press is up; the taps it took.
    int Bend(Ref<LineBendStep> step, Ref<Node> spoon) {
        step->node->SetActive(true);
        step->SetTarget(spoon);
        const RoutineHandle run = step->StartRoutine(step->StartStep());
        int taps = 0;
        bool tappedDuringStroke = false;
        for (int frame = 0; frame < 2000 && run.IsRunning(); ++frame) {
            const Vec2 onSpoon(Camera::Main()->WorldToScreenPoint(step->objectiveWrap->Position()));
            if (step->skinnedMeshRenderer->node->IsShown() && !step->IsStroking() && taps < 10) {
                Tap(onSpoon);
                ++taps;
                if (taps == 3) TakePicture("spoon-bend-halfway");
            } else if (step->IsStroking() && taps == 1 && !tappedDuringStroke) {
                // Ignored: the table is on its way.
                Tap(onSpoon);
                tappedDuringStroke = true;
            }
            RunFrames();
        }
        EXPECT_FALSE(run.IsRunning());
        EXPECT_TRUE(tappedDuringStroke);
        return taps;
    }
};

TEST_F(LineBendStepTest, FiveTapsCurlEachSpoonIntoAClosedRingOfTheNutRingsSizeAboutItsX) {
    for (const workpieces::SpoonKind& kind : SPOONS) {
        SCOPED_TRACE(kind.key);
        const Ref<LineBendStep> step = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
        const Ref<Node> spoon = GroundSpoon(kind);
        EXPECT_EQ(Bend(step, spoon), LineBendStep::TAPS_TO_BEND);
        EXPECT_EQ(step->TouchValue(), LineBendStep::TAPS_TO_BEND);

        const Ref<Node> model = spoon->Get<LineObjective>()->Model();
        ASSERT_EQ(model->name, "newModel");
        EXPECT_THAT(model->LocalPosition(), IsNear(Vec3(0), 1e-5f));
        const MeshData& ring = model->Get<MeshRenderer>()->mesh->Data();
        // Round the workpiece's x: every twelfth of the way round has metal from the nut ring's inner radius
        // to its outer.
        std::array<float, 12> outer{}, inner;
        inner.fill(1);
        float widest = 0;
        for (const Vec3& v : ring.vertices) {
            const float radius = glm::length(Vec2(v.y, v.z));
            const float angle = std::atan2(v.y, v.z) + PI;
            const size_t sector = std::min<size_t>(11, size_t(angle / (2 * PI) * 12));
            outer[sector] = std::max(outer[sector], radius);
            inner[sector] = std::min(inner[sector], radius);
            widest = std::max(widest, std::abs(v.x));
        }
        for (size_t sector = 0; sector < 12; ++sector) {
            EXPECT_NEAR(outer[sector], workpieces::RING_RADIUS, 0.001f) << "sector " << sector;
            EXPECT_NEAR(inner[sector], workpieces::RING_INNER_RADIUS, 0.001f) << "sector " << sector;
        }
        EXPECT_LT(widest, 0.0125f);
        step->node->Destroy();
        spoon->Destroy();
        RunFrames();
    }
}

TEST_F(LineBendStepTest, TheEndsOfACorrectBendMeetOnOneRoundWithNoGapOrStep) {
    for (const workpieces::SpoonKind& kind : {SPOONS[0], SPOONS[3]}) {
        SCOPED_TRACE(kind.key);
        const Ref<LineBendStep> step = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
        const Ref<Node> spoon = GroundSpoon(kind);
        // The rows across the straight spoon, each at its own place along it.
        std::vector<float> rows;
        for (const Vec3& v : spoon->Get<LineObjective>()->Model()->Get<MeshRenderer>()->mesh->Data().vertices)
            rows.push_back(v.z);
        Bend(step, spoon);
        const MeshData& ring = spoon->Get<LineObjective>()->Model()->Get<MeshRenderer>()->mesh->Data();
        // Closed, the first row and the last lie at one angle round the ring; and every vertex lies on the
        // inner round or the outer.
        std::vector<float> angles;
        float innerLow = 1, innerHigh = 0, outerLow = 1, outerHigh = 0;
        for (const Vec3& v : ring.vertices) {
            angles.push_back(std::atan2(v.y, v.z) + PI);
            const float radius = glm::length(Vec2(v.y, v.z));
            const bool inner = radius < (workpieces::RING_RADIUS + workpieces::RING_INNER_RADIUS) / 2;
            (inner ? innerLow : outerLow) = std::min(inner ? innerLow : outerLow, radius);
            (inner ? innerHigh : outerHigh) = std::max(inner ? innerHigh : outerHigh, radius);
        }
        EXPECT_EQ(Places(angles, 0.002f, 2 * PI) + 1, Places(rows, 0.0002f, 0));
        // Each place of the spoon's tip lies on a place of its cut end.
        const MeshData& straight = step->skinnedMeshRenderer->mesh->Data();
        const auto [tip, end] = std::ranges::minmax(straight.vertices, {}, [](Vec3 v) { return -v.z; });
        float farthest = 0;
        for (size_t i = 0; i < straight.vertices.size(); ++i) {
            if (std::abs(straight.vertices[i].z - tip.z) > 1e-5f) continue;
            float nearest = 1;
            for (size_t j = 0; j < straight.vertices.size(); ++j) {
                if (std::abs(straight.vertices[j].z - end.z) > 1e-5f) continue;
                nearest = std::min(nearest, glm::distance(ring.vertices[i], ring.vertices[j]));
            }
            farthest = std::max(farthest, nearest);
        }
        EXPECT_LT(farthest, 0.00005f);
        EXPECT_LT(innerHigh - innerLow, 0.0001f);
        EXPECT_LT(outerHigh - outerLow, 0.0001f);
        step->node->Destroy();
        spoon->Destroy();
        RunFrames();
    }
}

TEST_F(LineBendStepTest, TapsOnTheSettingsAreNoTapsToBend) {
    const Ref<LineBendStep> step = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
    const Ref<Node> spoon = GroundSpoon(SPOONS[3]);
    step->node->SetActive(true);
    step->SetTarget(spoon);
    const RoutineHandle run = step->StartRoutine(step->StartStep());
    ASSERT_TRUE(RunUntil([&] { return step->skinnedMeshRenderer->node->IsShown(); }, 3));
    const Ref<Node> hud = UIManager::Instance()->GetMainWindow()->node;
    Tap(hud->Find("Gear"));
    RunSeconds(1);
    for (const char* toggle : {"Music", "Music", "Sounds", "Sounds"}) {
        Tap(hud->Find(std::string("Settings/Card/") + toggle + "/Switch"));
        RunSeconds(0.5f);
    }
    Tap(hud->Find("Settings/Card/Close"));
    RunSeconds(1);
    EXPECT_EQ(step->TouchValue(), 0);
    EXPECT_FALSE(step->IsStroking());
    EXPECT_TRUE(run.IsRunning());
}

TEST_F(LineBendStepTest, ASpoonTooLongToCloseAlwaysTakesTheIncorrectBend) {
    const Ref<LineBendStep> step = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
    step->node->SetActive(true);
    const Ref<Node> spoon = Instantiate(Assets::LoadTemplate(SPOONS[0].key));
    const Ref<MeshRenderer> kept = spoon->Get<LineObjective>()->model->Get<MeshRenderer>();
    // The first frame of the cut holds the handle at its longest.
    EXPECT_FALSE(step->skinMesh(*kept->mesh, kept->node->WorldToLocal()));
    kept->node->Get<MeshSequencePlayer>()->SetNormalizedTime(workpieces::CUT_EXACT_TIME);
    EXPECT_TRUE(step->skinMesh(*kept->mesh, kept->node->WorldToLocal()));
}

TEST_F(LineBendStepTest, AStepToBeSkippedTakesTheIncorrectBendWithoutATap) {
    const Ref<LineBendStep> step = Instantiate(Assets::LoadTemplate("LineBendStep"))->Get<LineBendStep>();
    step->ignoreStep = true;
    const Ref<Node> spoon = GroundSpoon(SPOONS[3]);
    step->node->SetActive(true);
    step->SetTarget(spoon);
    const RoutineHandle run = step->StartRoutine(step->StartStep());
    ASSERT_TRUE(RunUntil([&] { return !run.IsRunning(); }, 2));
    EXPECT_EQ(step->TouchValue(), 0);
    const Ref<Node> model = spoon->Get<LineObjective>()->Model();
    EXPECT_EQ(model->name, "newModel");
    // Curled most of the way, but not closed: wider across than a ring.
    const Vec3 size = model->Get<MeshRenderer>()->mesh->GetBounds().Size();
    EXPECT_GT(size.z, 2 * workpieces::RING_RADIUS + 0.003f);
}

}  // namespace
}  // namespace bauble
