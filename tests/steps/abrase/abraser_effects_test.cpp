// The grinder skins follow the grind step's sparks.
#include "steps/abrase/abraser_effects.h"
#include "content/tools/tools.h"
#include "platform/render/mesh_renderer.h"
#include "steps/abrase/abrase_step.h"
#include "steps/abrase/line_abrase_step.h"
#include "support/game_test.h"

namespace bauble {
namespace {

// The step is switched on but its StartStep routine is never run, so sparks fly only when a test
// asks for them and no pointer or nut is needed.
class AbraserEffectsTest : public GameTest {
protected:
    AbraserEffectsTest() {
        step = Instantiate(Assets::LoadTemplate("AbraseStep"))->Get<AbraseStep>();
        step->node->SetActive(true);
    }

    // Puts the skin under the step's abrader; `skin` indexes GRINDERS unchecked, so it has to be a
    // valid index.
    Ref<Node> Grinder(int skin) {
        return Instantiate(Assets::LoadTemplate(tools::GRINDERS[skin]), step->abrader);
    }
    // The skins change over several frames, so two seconds pass after the switch and callers read
    // the settled look rather than one midway.
    void Sparks(bool on) {
        if (on)
            step->abraseParticle->Play();
        else
            step->abraseParticle->Stop();
        RunSeconds(2);
    }

    Ref<AbraseStep> step;
};

TEST_F(AbraserEffectsTest, ThePartyGrinderDeepensAndGlittersAndTheFaceGrinderGoesDizzyOnlyWhileSparksFly) {
    const Ref<Node> party = Grinder(3), face = Grinder(5);
    RunFrames();
    const Ref<Abraser_004_Ctrl> colours = party->Get<Abraser_004_Ctrl>();
    const Ref<MeshRenderer> partyLook = party->GetInChildren<MeshRenderer>();
    const Ref<Abraser_006_Ctrl> dizzy = face->Get<Abraser_006_Ctrl>();
    const Ref<MeshRenderer> faceLook = face->GetInChildren<MeshRenderer>();
    // Reads the live material on each call, so the two pale values below have to be taken before
    // the sparks start to serve as the look to return to.
    const auto saturation = [&](int slot) { return partyLook->materials[slot]->MainColor().ToHsv().y; };
    const float paleRings = saturation(3), paleHousing = saturation(0);

    Sparks(true);
    EXPECT_TRUE(colours->animLock);
    EXPECT_TRUE(colours->particle->IsEmitting());
    EXPECT_NEAR(saturation(3), colours->maxS_1, 0.01f);
    EXPECT_NEAR(saturation(0), colours->maxS_2, 0.01f);
    EXPECT_TRUE(dizzy->faintParticle->IsEmitting());
    EXPECT_EQ(faceLook->materials[2]->MainTexture(), dizzy->faintTexture);

    // Each frame takes a step of its length, which may end a little beyond the palest.
    Sparks(false);
    EXPECT_FALSE(colours->particle->IsEmitting());
    EXPECT_NEAR(saturation(3), paleRings, frameSeconds);
    EXPECT_NEAR(saturation(0), paleHousing, frameSeconds);
    EXPECT_FALSE(dizzy->faintParticle->IsEmitting());
    EXPECT_EQ(faceLook->materials[2]->MainTexture(), dizzy->originalTexture);
}

// The spoon's scene has no nut grind.
class AbraserEffectsOnTheSpoon : public GameTest {};

TEST_F(AbraserEffectsOnTheSpoon, ThePartyGrinderFollowsTheSpoonGrindsSparks) {
    const Ref<LineAbraseStep> step =
        Instantiate(Assets::LoadTemplate("LineAbraseStep"))->Get<LineAbraseStep>();
    step->node->SetActive(true);
    const Ref<Node> party = Instantiate(Assets::LoadTemplate(tools::GRINDERS[3]), step->abraser);
    RunFrames();
    const Ref<Abraser_004_Ctrl> colours = party->Get<Abraser_004_Ctrl>();
    // The particle is played directly, with no grind running, so the skin can only be reacting to
    // the sparks themselves.
    step->abraseParticle->Play();
    RunSeconds(1);
    EXPECT_TRUE(colours->animLock);
    EXPECT_TRUE(colours->particle->IsEmitting());
    step->abraseParticle->Stop();
    RunSeconds(1);
    EXPECT_FALSE(colours->animLock);
}

TEST_F(AbraserEffectsTest, TheMarqueeLightsOneLampAtATimeAndMovesItOn) {
    const Ref<abraser_005_LightCtrl> marquee = Grinder(4)->Get<abraser_005_LightCtrl>();
    std::set<int> lit;
    for (int turn = 0; turn < 12; ++turn) {
        RunSeconds(marquee->updateTime);
        int shown = -1;
        for (size_t i = 0; i < marquee->LightObjs.size(); ++i) {
            // Lamps are paired by index: at each place exactly one of the lit and the unlit object
            // is active, so both lists must run in the same order.
            EXPECT_NE(marquee->LightObjs[i]->IsActiveSelf(), marquee->OriginalObjs[i]->IsActiveSelf());
            if (marquee->LightObjs[i]->IsActiveSelf()) {
                // `shown` is still -1 at the first lit lamp; a second one in the same turn finds
                // an index there and fails.
                EXPECT_EQ(shown, -1);
                shown = int(i);
            }
        }
        lit.insert(shown);
    }
    // A turn with no lamp lit puts -1 in the set, so this one check covers all twelve turns.
    EXPECT_FALSE(lit.contains(-1));
    // Going back and forth between two lamps would give a size of 2 and fail; at least three
    // different lamps must have been lit.
    EXPECT_GT(lit.size(), 2u);
}

}  // namespace
}  // namespace bauble
