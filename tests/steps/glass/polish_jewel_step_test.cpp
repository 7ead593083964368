/*
 * Moves a simulated finger over a cut piece and checks, vertex by vertex, how far the shown mesh
 * has been brought to its polished shape. Each test hangs a piece from the workpiece before it
 * runs the step, and those that use the finger first wait until the sander is enabled. The step's
 * source mesh is what shows and changes, its destination mesh is the goal, and vertices are paired
 * by index. Finger positions are shifted by the sander's offset, so that the sander rather than
 * the finger stands over the chosen point.
 */
#include "steps/glass/polish_jewel_step.h"

#include "content/workpieces/jewel_pieces.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "steps/glass/glass_test_support.h"
#include "steps/glass/laserable_jewel_piece.h"
#include "support/pictures.h"

namespace bauble {
namespace {

class PolishTest : public GlassTest {
protected:
    // The glass with the piece of that shape cut out of it, as the laser leaves it.
    Ref<JewelObjective> CutWorkpiece(int pieceId) {
        const Ref<JewelObjective> glass = Workpiece(0);
        const Ref<Node> piece =
            Instantiate(Assets::LoadTemplate(workpieces::PIECES[size_t(pieceId)].piece), glass->node);
        piece->Get<LaserableJewelPiece>()->SetMaterial(glass->PieceMaterial, glass->PolishMaterial);
        return glass;
    }

    // The step on the first shape, seen as the level sees it, with the sander ready for the finger.
    Ref<PolishJewelStep> Polishing() {
        const Ref<PolishJewelStep> step = AddStep<PolishJewelStep>("PolishJewelStep");
        Run(step, CutWorkpiece(0)->node);
        EXPECT_TRUE(RunUntil([&] { return step->sander->IsEnabled(); }, 3));
        Watch(step);
        RunSeconds(1);
        return step;
    }

    // Counts the shown vertices that lie within SAME_POINT_DISTANCE of the polished vertex with
    // the same index. A vertex that the polish hardly moves counts from the start, so a caller
    // that wants the effect of one stroke must subtract the count taken before it.
    static int PolishedVertices(const Ref<PolishJewelStep>& step) {
        const std::vector<Vec3>& shown = step->SourceMesh()->Data().vertices;
        const std::vector<Vec3>& polished = step->DestinationMesh()->Data().vertices;
        int count = 0;
        for (size_t i = 0; i < shown.size(); ++i)
            count += glm::distance(shown[i], polished[i]) < PolishJewelStep::SAME_POINT_DISTANCE;
        return count;
    }

    // The finger's place for the sander to stand over the point.
    static Vec2 FingerFor(Vec3 point) { return OnScreen(point) - Vec2(Sander::SANDER_FINGER_OFFSET); }
};

// The parameter is an index into workpieces::PIECES. It also goes into the picture's name, so that
// one shape's picture does not replace another's.
class PolishJewelStepTest : public PolishTest, public testing::WithParamInterface<int> {
protected:
    // Sweeps the sander over the piece in rows until the step ends or the rows run out.
    void Sweep(Ref<PolishJewelStep> step, const RoutineHandle& polishing) {
        const Bounds bounds = step->Piece()->node->Get<MeshRenderer>()->WorldBounds();
        // Starting from the opposite infinities lets the first corner set both limits.
        Vec2 low(INFINITY), high(-INFINITY);
        // The three bits of the number choose the maximum or minimum on x, y and z: corner 5,
        // binary 101, takes max x, min y and max z. All eight are projected because under a tilted
        // camera any of them can be the outermost on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec2 point =
                OnScreen({corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                          corner & 4 ? bounds.max.z : bounds.min.z});
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
        const Vec2 shift(Sander::SANDER_FINGER_OFFSET);
        Press(Vec2(low.x, high.y) - shift);
        for (int pass = 0; pass < 3 && polishing.IsRunning(); ++pass) {
            // Taken between the first and second pass, so a shape that is finished within one pass
            // leaves no picture.
            if (pass == 1) TakePicture(fmt::format("polish_{}", GetParam()));
            for (int row = 0; row <= 12 && polishing.IsRunning(); ++row) {
                const float y = glm::mix(high.y, low.y, float(row) / 12);
                // Row 0 runs along the top edge, row 6 along the middle and row 12 along the
                // bottom. Even rows go left to right and odd rows back again, so within a pass
                // this short move is only a step down to the next row.
                MoveTo(Vec2(row % 2 ? high.x : low.x, y) - shift, 0.1f);
                MoveTo(Vec2(row % 2 ? low.x : high.x, y) - shift, 0.4f);
            }
        }
        Release();
    }
};

TEST_P(PolishJewelStepTest, EveryShapeIsPolishedToTheEndAndEndsTheStepByItself) {
    StartPictures();
    const Ref<JewelObjective> glass = CutWorkpiece(GetParam());
    const Ref<PolishJewelStep> step = AddStep<PolishJewelStep>("PolishJewelStep");
    const RoutineHandle polishing = Run(step, glass->node);
    ASSERT_TRUE(RunUntil([&] { return step->sander->IsEnabled(); }, 3));
    Watch(step);
    RunSeconds(1);
    const std::vector<Vec3> rough = step->SourceMesh()->Data().vertices;
    const std::vector<Vec3>& polished = step->DestinationMesh()->Data().vertices;
    ASSERT_EQ(rough.size(), polished.size());
    // If the two meshes were equal from the start, reaching the polished shape at the end would
    // prove nothing.
    EXPECT_NE(rough, polished);
    EXPECT_EQ(step->CurrentProgress(), 0);

    Sweep(step, polishing);
    ASSERT_TRUE(RunUntil([&] { return !polishing.IsRunning(); }, 5));
    EXPECT_EQ(step->CurrentProgress(), 1);
    // The comparison is exact, so vertices that are merely within SAME_POINT_DISTANCE would fail
    // it. A finished step must show the polished shape itself.
    EXPECT_EQ(step->SourceMesh()->Data().vertices, polished);
    // It hangs from the workpiece for the placement to find.
    EXPECT_TRUE(step->Piece()->node->Parent() == glass->node);
    EXPECT_FALSE(Scenes::Find<CreateJewelWindow>());
}

TEST_F(PolishTest, ASanderSwitchedOffWhilePolishingLeavesNoSound) {
    const Ref<PolishJewelStep> step = AddStep<PolishJewelStep>("PolishJewelStep");
    Run(step, CutWorkpiece(0)->node);
    ASSERT_TRUE(RunUntil([&] { return step->sander->IsEnabled(); }, 3));
    RunSeconds(1);
    const Vec2 shift(Sander::SANDER_FINGER_OFFSET);
    const Vec2 middle = OnScreen(step->Piece()->node->Get<MeshRenderer>()->WorldBounds().Center());
    Press(middle - shift);
    MoveTo(middle - shift + Vec2(20, 0), 0.3f);
    ASSERT_TRUE(
        RunUntil([] { return SoundManager::Instance->IsPlayingSFX(SoundsClip::glass_polish_loop); }, 3));
    // The finger is still down here, so the loop has to end because of the switch-off and not
    // because of a release.
    step->node->SetActive(false);
    RunFrames();
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX(SoundsClip::glass_polish_loop));
    Release();
}

TEST_F(PolishTest, AHoldOnTheSettingsLeavesTheSanderWhereItIsAndAHoldOnTheGlassPolishes) {
    const Ref<PolishJewelStep> step = Polishing();
    const Vec3 resting = step->sander->node->Position();
    HoldOnTheSettings();
    EXPECT_THAT(step->sander->node->Position(), IsNear(resting, 1e-6f));
    EXPECT_EQ(step->CurrentProgress(), 0);

    // Without this second half, a sander that never answers the finger would pass the checks
    // above.
    const Vec2 middle = FingerFor(step->Piece()->node->Get<MeshRenderer>()->WorldBounds().Center());
    Press(middle);
    MoveTo(middle + Vec2(20, 0), 0.5f);
    Release();
    EXPECT_GT(step->CurrentProgress(), 0);
}

// The sander keeps its own pace, and a quick stroke is one that it follows at its full speed, further in a
// frame than its own size: it polishes all that it passes over all the same.
TEST_F(PolishTest, AQuickStrokePolishesAsMuchAsASlowOneOverTheSamePath) {
    int polishedBy[2] = {};
    // The slow stroke takes a second and a half. A duration of 0 puts the finger at the far end at
    // once and leaves the sander to cross on its own.
    const float strokeSeconds[2] = {1.5f, 0};
    for (int quick = 0; quick < 2; ++quick) {
        const Ref<PolishJewelStep> step = Polishing();
        const Vec2 middle = FingerFor(step->Piece()->node->Get<MeshRenderer>()->WorldBounds().Center());
        const Vec2 across(40, 0);
        Press(middle - across);
        // Gives the sander time to reach the start of the stroke. What it polishes on the way is
        // then part of the count before the stroke and is subtracted.
        RunSeconds(1);
        const int before = PolishedVertices(step);
        MoveTo(middle + across, strokeSeconds[quick]);
        // After the quick stroke the sander is still behind the finger, and counting at once would
        // measure an unfinished crossing.
        RunSeconds(1);
        Release();
        polishedBy[quick] = PolishedVertices(step) - before;
        // The first round's step goes before the second adds its own, or two sanders could answer
        // the same finger.
        step->node->Destroy();
        if (const Ref<CreateJewelWindow> window = Scenes::Find<CreateJewelWindow>()) window->node->Destroy();
        RunFrames();
    }
    // Guards the ratio below, which would hold trivially if the slow stroke polished nothing. If
    // the slow stroke clears 100 vertices, the quick one must clear at least 90.
    EXPECT_GT(polishedBy[0], 20);
    EXPECT_GE(polishedBy[1], 0.9f * static_cast<float>(polishedBy[0]));
}

TEST_F(PolishTest, RubbingTheMiddleClearsTheMiddleAloneAndTheProgressCountsIt) {
    StartPictures();
    const Ref<PolishJewelStep> step = AddStep<PolishJewelStep>("PolishJewelStep");
    Run(step, CutWorkpiece(0)->node);
    ASSERT_TRUE(RunUntil([&] { return step->sander->IsEnabled(); }, 3));
    Watch(step);
    RunSeconds(1);
    const Ref<Node> piece = step->Piece()->node;
    const Bounds bounds = piece->Get<MeshRenderer>()->WorldBounds();
    const Vec3 middle = bounds.Center();
    // The sander reaches about a centimetre round the middle; the rim is beyond.
    const float rim = 0.7f * std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z}) / 2;
    const Vec2 shift(Sander::SANDER_FINGER_OFFSET);
    Press(OnScreen(middle) - shift);
    for (int stroke = 0; stroke < 3; ++stroke) {
        MoveTo(OnScreen(middle) - shift + Vec2(15, 0), 0.2f);
        MoveTo(OnScreen(middle) - shift - Vec2(15, 0), 0.2f);
    }
    Release();
    RunFrames();
    TakePicture("polish_middle");

    // The middle is counted: the faces have vertices inside them, not only round their rims.
    EXPECT_GT(step->CurrentProgress(), 0.05f);
    // Staying under the threshold shows that the step has not finished the whole piece, which
    // would clear the rim as well.
    EXPECT_LT(step->CurrentProgress(), PolishJewelStep::DONE_PROGRESS);
    // What shows clear is what is polished, and the rim is still frosted but where the sander came in.
    const MeshData& shown = step->SourceMesh()->Data();
    const std::vector<Vec3>& polished = step->DestinationMesh()->Data().vertices;
    // The loop reads both arrays with one index, so a mismatch has to stop the test here.
    ASSERT_EQ(shown.uv2.size(), shown.vertices.size());
    int clear = 0, rimPoints = 0, clearRim = 0;
    for (size_t i = 0; i < shown.vertices.size(); ++i) {
        const bool isPolished =
            glm::distance(shown.vertices[i], polished[i]) < PolishJewelStep::SAME_POINT_DISTANCE;
        // The second UV set carries the clear look as a flag for each vertex, exactly 1 or 0. It
        // must agree with the vertex's position, or the glass would look polished where it is not
        // counted, or the reverse.
        ASSERT_EQ(shown.uv2[i].x, isPolished ? 1.f : 0.f);
        clear += isPolished;
        // Mesh vertices are local to the piece, while the middle and the rim distance are in world
        // space. The 1 in the fourth place makes the matrix apply its translation too.
        const Vec3 at = piece->LocalToWorld() * Vec4(shown.vertices[i], 1);
        if (glm::distance(at, middle) > rim) {
            ++rimPoints;
            clearRim += isPolished;
        }
    }
    EXPECT_GT(clear, 20);
    // Enough rim vertices are needed for the next limit to mean something. The division there is
    // whole: 101 rim points give a limit of 20, so at most 19 may be clear.
    EXPECT_GT(rimPoints, 100);
    EXPECT_LT(clearRim, rimPoints / 5);
}

// The range leaves out its end, so the parameters run from 0 to the last valid index.
INSTANTIATE_TEST_SUITE_P(Shapes, PolishJewelStepTest, testing::Range(0, int(workpieces::PIECES.size())));

TEST_F(GlassTest, APieceWithNothingToPolishCountsAsPolishedAtOnce) {
    const Ref<JewelObjective> glass = Workpiece(1);
    const Ref<Node> piece = Instantiate(Assets::LoadTemplate(workpieces::PIECES[0].piece), glass->node);
    piece->Get<LaserableJewelPiece>()->SetMaterial(glass->PieceMaterial, glass->PolishMaterial);
    const Ref<MeshRenderer> jewel = piece->Get<LaserableJewelPiece>()->polishableRenderer;
    // Its polished shape is its rough one.
    MeshData same = jewel->mesh->Data();
    // With these offsets at zero, applying a blend shape moves no vertex, and rough and polished
    // coincide.
    for (BlendShape& shape : same.blendShapes) {
        for (auto* deltas : {&shape.deltaVertices, &shape.deltaNormals, &shape.deltaTangents})
            std::ranges::fill(*deltas, Vec3());
    }
    // The edited data is a copy and goes into a new mesh for this renderer alone, so other users
    // of the loaded mesh keep their shape. It has to be in place before the step runs.
    jewel->mesh = MakeAsset<Mesh>(std::move(same));

    const Ref<PolishJewelStep> step = AddStep<PolishJewelStep>("PolishJewelStep");
    const RoutineHandle polishing = Run(step, glass->node);
    // No finger touches the screen in this test, so the step must end by itself.
    ASSERT_TRUE(RunUntil([&] { return !polishing.IsRunning(); }, 6));
    EXPECT_EQ(step->CurrentProgress(), 1);
}

}  // namespace
}  // namespace bauble
