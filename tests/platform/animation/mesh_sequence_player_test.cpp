/*
 * Checks how a MeshSequencePlayer turns a normalized time into the mesh its renderer shows. With
 * four frames, the time times 3 gives a position between two neighbours: those of one layout are
 * blended, while a pair that differs is shown as whichever is nearer. The last test runs the same
 * times through a sequence that makes its frames on demand and compares it with the stored one.
 */
#include "platform/animation/mesh_sequence_player.h"

#include "support/game_test.h"

namespace bauble {
namespace {

// One point that rises by 1 a frame over three frames, and a last frame of another layout.
class MeshSequencePlayerTest : public GameTest {
protected:
    MeshSequencePlayerTest() {
        Asset<MeshSequence> sequence = MakeAsset<MeshSequence>();
        for (float height : {0.f, 1.f, 2.f}) {
            MeshData frame;
            frame.vertices = {{0, height, 0}};
            frame.normals = {UP};
            // One triangle that uses the single vertex three times, which gives the first three
            // frames the same layout.
            frame.submeshes = {{0, 0, 0}};
            sequence->frames.push_back(MakeAsset<Mesh>(std::move(frame)));
        }
        MeshData other;
        other.vertices = {{5, 5, 5}, {6, 6, 6}};
        other.submeshes = {{0, 1, 1}};
        sequence->frames.push_back(MakeAsset<Mesh>(std::move(other)));
        renderer->mesh = sequence->frames[0];
        player->sequence = sequence;
    }

    Vec3 Shown() const { return renderer->mesh->Data().vertices.at(0); }

    Ref<Node> node = Node::Create("Spoon");
    Ref<MeshRenderer> renderer = node->Add<MeshRenderer>();
    Ref<MeshSequencePlayer> player = node->Add<MeshSequencePlayer>();
};

TEST_F(MeshSequencePlayerTest, BlendsNeighbouringFramesOfOneLayoutAndShowsOthersWhole) {
    const Asset<Mesh> authored = player->sequence->frames[0];
    struct Case {
        float time;
        Vec3 shown;
        int frame;
    };
    // For example 1/6 * 3 = 0.5 blends heights 0 and 1 to 0.5, and the half rounds up to frame 1.
    // 0.7 * 3 = 2.1 lies between frames of different layouts, so frame 2 is shown whole, and 2.7
    // shows frame 3. Times below 0 or above 1 are held to the ends.
    for (const Case& c : {Case{0, {0, 0, 0}, 0}, Case{1.f / 6, {0, 0.5f, 0}, 1}, Case{0.5f, {0, 1.5f, 0}, 2},
                          Case{0.7f, {0, 2, 0}, 2}, Case{0.9f, {5, 5, 5}, 3}, Case{-3, {0, 0, 0}, 0},
                          Case{7, {5, 5, 5}, 3}}) {
        player->SetNormalizedTime(c.time);
        EXPECT_THAT(Shown(), IsNear(c.shown, 1e-5f)) << c.time;
        EXPECT_EQ(player->CurrentFrame(), c.frame) << c.time;
    }
    EXPECT_EQ(renderer->mesh->VertexCount(), 2);
    // The authored frames are never written.
    EXPECT_EQ(authored->Data().vertices.at(0), Vec3(0));
}

TEST_F(MeshSequencePlayerTest, ACopyShowsTheTimeOfTheOriginalAndMovesOnAlone) {
    player->SetNormalizedTime(0.25f);
    const Ref<Node> copy = Instantiate(node);
    const Ref<MeshSequencePlayer> copied = copy->Get<MeshSequencePlayer>();
    EXPECT_EQ(copied->NormalizedTime(), 0.25f);
    copied->SetNormalizedTime(0);
    EXPECT_THAT(copy->Get<MeshRenderer>()->mesh->Data().vertices.at(0), IsNear(Vec3(0), 1e-5f));
    // 0.25 * 3 = 0.75 is still on show here after the copy went back to 0, so the two cannot share
    // the mesh they blend into.
    EXPECT_THAT(Shown(), IsNear(Vec3(0, 0.75f, 0), 1e-5f));
}

// The same four frames, made when asked for.
TEST_F(MeshSequencePlayerTest, AMadeSequenceShowsAsTheAuthoredOneAndKeepsOnlyTheFramesItShows) {
    const Asset<MeshSequence> authored = player->sequence;
    std::vector<int> asked;
    Asset<MeshSequence> made = MakeAsset<MeshSequence>();
    made->madeCount = authored->Count();
    // Captures by reference, so asked and authored have to live as long as frames are being made.
    made->make = [&](int index) {
        asked.push_back(index);
        return MakeAsset<Mesh>(authored->frames[size_t(index)]->Data());
    };
    const Ref<Node> other = Instantiate(node);
    const Ref<MeshSequencePlayer> madePlayer = other->Get<MeshSequencePlayer>();
    // Replaced on the copy alone, so that both players can be given the same times side by side.
    madePlayer->sequence = made;
    for (float time : {0.f, 0.1f, 0.2f, 1.f / 3, 0.45f, 0.6f, 0.9f, 1.f, 0.f}) {
        player->SetNormalizedTime(time);
        madePlayer->SetNormalizedTime(time);
        EXPECT_EQ(other->Get<MeshRenderer>()->mesh->Data().vertices, renderer->mesh->Data().vertices) << time;
        EXPECT_EQ(madePlayer->CurrentFrame(), player->CurrentFrame()) << time;
    }
    // Each frame made as time reached it, once while it stayed in view; back at the start, made again.
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3, 0}));
}

}  // namespace
}  // namespace bauble
