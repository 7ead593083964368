#include "content/workpieces/spoons.h"

#include <cmath>
#include <map>

#include "content/shell/sound.h"
#include "content/workpieces/nuts.h"
#include "platform/animation/mesh_sequence_player.h"
#include "platform/render/camera.h"
#include "progression/hud/main_window.h"
#include "shell/windows/ui_manager.h"
#include "steps/choice/choose_line_step.h"
#include "steps/framework/objectives.h"
#include "support/pictures.h"
#include "support/progression_test.h"

namespace bauble {
namespace {

using namespace workpieces;

Bounds BoundsAt(Ref<Node> piece, float time) {
    piece->Get<MeshSequencePlayer>()->SetNormalizedTime(time);
    return piece->Get<MeshRenderer>()->mesh->GetBounds();
}

class SpoonsTest : public ProgressionTest {};

TEST_F(SpoonsTest, TheCutPartsMakeTheWholeSpoonAndTheGrindFlattensTheExactCut) {
    for (const SpoonKind& kind : SPOONS) {
        SCOPED_TRACE(kind.key);
        const Ref<Node> spoon = Instantiate(Assets::LoadTemplate(kind.key));
        const Ref<LineObjective> objective = spoon->Get<LineObjective>();
        EXPECT_EQ(objective->LineId, kind.id);
        for (float travel : {0.f, CUT_AT_TRAVEL, CUT_TRAVEL}) {
            const float time = travel / CUT_DISTANCE_TO_TIME;
            const Bounds kept = BoundsAt(objective->model, time), rest = BoundsAt(objective->rightSide, time);
            // The handle from its tip to the cut, and the rest from there on: nothing missing, nothing twice.
            EXPECT_NEAR(kept.max.z, 0, 1e-5f);
            EXPECT_NEAR(-kept.min.z, CUT_START_LENGTH - travel, 1e-4f) << travel;
            EXPECT_NEAR(rest.max.z, kept.min.z, 1e-4f) << travel;
            EXPECT_NEAR(kept.max.y, THICKNESS + PATTERN_HEIGHT, 2e-4f);
        }
        const Bounds exact = BoundsAt(objective->model, CUT_EXACT_TIME);
        EXPECT_NEAR(-exact.min.z, CUT_LENGTH, 1e-5f);
        EXPECT_NEAR(BoundsAt(objective->model, GRIND_EXACT_TIME).max.y, THICKNESS, 1e-5f);
        // Laid out for paint: every texel place within the texture.
        for (const Vec2& uv : objective->model->Get<MeshRenderer>()->mesh->Data().uv) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1);
        }
        EXPECT_EQ(objective->model->Get<MeshRenderer>()->materials.size(), 2u);
    }
}

// The bend closes the kept handle into a ring whose tip meets its cut end: the stains, which the metal's
// shader repeats over the v between the two ends that the material names, run on across that joint.
TEST_F(SpoonsTest, TheStainsOfTheHandlesTipRunOnIntoThoseOfItsCutEnd) {
    for (const SpoonKind& kind : {SPOONS[0], SPOONS[5]}) {
        SCOPED_TRACE(kind.key);
        const Ref<Node> spoon = Instantiate(Assets::LoadTemplate(kind.key));
        const Ref<MeshRenderer> kept = spoon->Get<LineObjective>()->model->Get<MeshRenderer>();
        const Vec4 loop = kept->materials.at(0)->GetVector("_StainLoop");
        ASSERT_GT(loop.z, 0);
        EXPECT_EQ(std::fmod(loop.z, 2.f), 0);
        for (float time : {CUT_EXACT_TIME, GRIND_EXACT_TIME}) {
            kept->node->Get<MeshSequencePlayer>()->SetNormalizedTime(time);
            const MeshData& data = kept->mesh->Data();
            const Bounds bounds = kept->mesh->GetBounds();
            // Of each column of the surface, but for the end faces, the v at the tip and at the cut end.
            std::map<float, std::pair<float, float>> columns;
            for (size_t i = 0; i < data.vertices.size(); ++i) {
                if (std::abs(data.normals[i].z) > 0.9f) continue;
                const float z = data.vertices[i].z;
                auto& [atTip, atEnd] = columns.try_emplace(data.uv[i].x, -1.f, -1.f).first->second;
                if (std::abs(z - bounds.max.z) < 1e-5f) atTip = data.uv[i].y;
                if (std::abs(z - bounds.min.z) < 1e-5f) atEnd = data.uv[i].y;
            }
            size_t matched = 0;
            for (const auto& [u, ends] : columns) {
                EXPECT_NEAR(ends.first, loop.x, 1e-5f) << u;
                EXPECT_NEAR(ends.second, loop.y, 1e-5f) << u;
                ++matched;
            }
            EXPECT_GE(matched, 30u) << time;
        }
    }
}

// The baked stains of a piece that closes repeat along its length: its last row of texels runs on into its
// first as any row into the next, so that the ring shows no seam where its ends meet. A nut's stains close on
// nothing.
TEST_F(SpoonsTest, TheBakedStainsRunOnFromTheirLastRowIntoTheirFirst) {
    const auto step = [](const Texture& field, int from, int to) {
        float change = 0;
        for (int x = 0; x < field.Width(); ++x) {
            const Vec4 a = field.GetPixel(x, from).ToVec4(), b = field.GetPixel(x, to).ToVec4();
            change += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        }
        return change / float(field.Width());
    };
    const Ref<Node> spoon = Instantiate(Assets::LoadTemplate(SPOONS[0].key));
    const Ref<MeshRenderer> kept = spoon->Get<LineObjective>()->model->Get<MeshRenderer>();
    const Asset<Texture> field = kept->materials.at(0)->GetTexture("_StainField");
    ASSERT_TRUE(field);
    const int last = field->Height() - 1;
    const float within = (step(*field, 0, 1) + step(*field, last - 1, last)) / 2;
    EXPECT_GT(within, 0);
    EXPECT_GT(step(*field, last, 0), within * 0.5f);
    EXPECT_LT(step(*field, last, 0), within * 1.5f);
    EXPECT_NE(workpieces::RawMetal(WHITE, WHITE)->GetTexture("_StainField"), field);
}

TEST_F(SpoonsTest, TheChoiceShowsTheSpoonAboveTheMenu) {
    SoundFacade();
    RunFrames();
    StartPictures();
    // The first day's "Main" leads to no customer.
    LoadMain(0);
    LevelManager::Instance()->SetLevel(3);
    UIManager::Instance()->LoadMainWindow<MainWindow>("UI_MainWindow");
    const Ref<ChooseLineStep> step =
        Instantiate(Assets::LoadTemplate("ChooseLineStep"))->Get<ChooseLineStep>();
    step->node->SetActive(true);
    step->StartRoutine(step->StartStep());
    RunSeconds(1.5f);
    TakePicture("spoon-choice");
    ASSERT_TRUE(step->Target());
    // The whole spoon is in view.
    const Bounds seen = step->Target()->GetInChildren<MeshRenderer>()->WorldBounds();
    for (Vec3 corner : {seen.min, seen.max}) {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(corner);
        EXPECT_TRUE(screen.x > 0 && screen.x < 540) << screen.x;
    }
}

}  // namespace
}  // namespace bauble
