/*
 * Plays four particle effects on the bench and again in a canvas window, and compares a picture
 * taken during each with one taken before them all. An effect is destroyed before the next begins,
 * so the plain picture stays a fair background for the whole loop.
 */
#include "content/kit/effects.h"

#include "content/kit/widgets.h"
#include "content/stage/stage.h"
#include "support/game_test.h"
#include "support/pictures.h"

namespace bauble {
namespace {

using namespace kit;
class EffectsTest : public GameTest {
protected:
    EffectsTest() { QuietLevels(); }
};

// Both pictures need the same size, as one index walks the two.
int ChangedPixels(const Texture& before, const Texture& after) {
    const std::vector<Color> old = before.GetPixels(), now = after.GetPixels();
    int count = 0;
    for (size_t i = 0; i < old.size(); ++i) count += ColorDistance(old[i], now[i]) > 0.1f;
    return count;
}

TEST_F(EffectsTest, EachShowsInTheWorldAndInAWindow) {
    StartPictures();
    Scenes::Load("Main");
    RunSeconds(1);
    Ref<Node> bench = Node::Create("Bench");
    bench->SetPosition({0, stage::BENCH_TOP + 0.08f, 0});
    Ref<Node> window = AddCanvas("Window", 100)->node;
    const Asset<Texture> plain = TakePicture();

    // The radius is in the parent's own units, hence 0.08 beside 400.
    for (auto [parent, radius] : {std::pair{bench, 0.08f}, {window, 400.f}}) {
        for (auto add : {AddSparkles, AddConfetti, AddHearts, AddTwinkles}) {
            Ref<ParticleSystem> effect = add(parent, radius);
            effect->Play();
            RunSeconds(0.55f);
            const std::string name = parent->name + effect->node->name;
            EXPECT_GT(ChangedPixels(*plain, *TakePicture(name)), 200) << name;
            effect->node->Destroy();
        }
    }
}

}  // namespace
}  // namespace bauble
