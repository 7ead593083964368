/*
 * Checks what a saw gives back to the player: its sounds, its sparks and the tint of its spray.
 * The sound test drives one component through idle, working, end and hide, and asks the shared
 * sound manager which clips are playing after each call. The particle tests build small node trees
 * by hand, set the public fields and then look at emission, feedbacks and colours.
 */
#include "content/shell/sound.h"
#include "platform/particles/particle_renderer.h"
#include "shell/sound/sound_manager.h"
#include "steps/cut/fire_shoot.h"
#include "steps/cut/saw_sound.h"
#include "support/game_test.h"

namespace bauble {
namespace {

class SawFeedbackTest : public GameTest {
protected:
    SawFeedbackTest() {
        SoundFacade();
        RunFrames();
    }

    // Returns the playing clips in the order they were asked for; a clip that isn't in the list
    // goes unnoticed.
    static std::vector<std::string> Playing(std::initializer_list<const char*> names) {
        std::vector<std::string> playing;
        for (const char* name : names) {
            if (SoundManager::Instance->IsPlayingSFX(name)) playing.emplace_back(name);
        }
        return playing;
    }
};

TEST_F(SawFeedbackTest, EachSawHumsCutsAndFallsSilentByItsModelsName) {
    using Kind = ISawSound::CutterType;
    using Names = std::vector<std::string>;
    struct Case {
        const char* model;
        Kind kind;
        Names idle, working, end;
    };
    // The whole list is compared, so a working clip must also have replaced the idle one. The hand
    // tools are silent until they work, the kind chooses between two clips for cutter_002, and an
    // empty model name plays nothing.
    const std::vector<Case> cases{
        {"cutter_001", Kind::Cutter, {"chainsaw_loop"}, {"electronic_knife_loop"}, {"chainsaw_loop"}},
        {"cutter_003", Kind::Cutter, {"chainsaw_loop"}, {"chainsaw_cut_loop"}, {"chainsaw_loop"}},
        {"cutter_005", Kind::Cutter, {"laser_standby_loop"}, {"laser_cut_loop"}, {"laser_standby_loop"}},
        {"cutter_006", Kind::Cutter, {}, {"hand_cut"}, {}},
        {"cutter_002", Kind::Cutter, {}, {"hand_saw_cut_loop"}, {}},
        {"cutter_002", Kind::LineCutter, {}, {"hand_saw_short_cut"}, {}},
        {"", Kind::Cutter, {}, {}, {}},
    };
    // A clip newly given to a saw has to be added here too, or the checks for silence would miss
    // it.
    const auto all = [] {
        return Playing({"chainsaw_loop", "electronic_knife_loop", "chainsaw_cut_loop", "laser_standby_loop",
                        "laser_cut_loop", "hand_cut", "hand_saw_cut_loop", "hand_saw_short_cut"});
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.model);
        Ref<ISawSound> sound = Node::Create("Saw")->Add<ISawSound>();
        sound->InitSound(each.model, each.kind);
        sound->PlayToolIdleSound();
        EXPECT_EQ(all(), each.idle);
        sound->PlayToolWorkingSound();
        EXPECT_EQ(all(), each.working);
        sound->PlayToolEndSound();
        EXPECT_EQ(all(), each.end);
        // Started again so that the hide has a working clip to stop, which also leaves silence for
        // the next case's idle check.
        sound->PlayToolWorkingSound();
        sound->HideToolSound();
        EXPECT_EQ(all(), Names{});
    }
    // The laser's hide stops the default cutting sound too.
    Ref<ISawSound> laser = Node::Create("Laser")->Add<ISawSound>();
    laser->InitSound("cutter_005", Kind::Cutter);
    // Started through the manager and not by the laser's own component, so hiding has to stop it
    // by name.
    SoundManager::Instance->PlaySFX("hand_saw_cut_loop", true);
    laser->HideToolSound();
    EXPECT_EQ(all(), Names{});
}

TEST_F(SawFeedbackTest, SparksPlayTheirFeedbacksOrElseTheirMainParticlesAndTakeTheTint) {
    Ref<Node> root = Node::Create("Sparks");
    Ref<FireShootCtrl> sparks = root->Add<FireShootCtrl>();
    Ref<ParticleSystem> metal = Node::Create("Metal", root)->Add<ParticleSystem>();
    Ref<ParticleSystem> kitchen = Node::Create("Kitchen", root)->Add<ParticleSystem>();
    // Looping keeps them emitting until they are stopped, so a false reading comes from the stop
    // and not from a burst that ran out.
    metal->loop = kitchen->loop = true;
    metal->emissionRate = kitchen->emissionRate = 50;
    sparks->mainParticle = metal;
    sparks->changeParticles = {metal};
    sparks->mainParticle_2 = kitchen;
    sparks->changeParticles_2 = {kitchen};

    // With the game type left at its default and no feedbacks set, the first main particle plays
    // and the second set stays still.
    sparks->Play();
    EXPECT_TRUE(metal->IsEmitting());
    EXPECT_FALSE(kitchen->IsEmitting());
    sparks->ChangeColor(Color{0, 1, 0, 1});
    EXPECT_EQ(metal->startColor, (Color{0, 1, 0, 1}));
    sparks->StopPlay();
    EXPECT_FALSE(metal->IsEmitting());

    sparks->m_GameType = FireShootCtrl::GameType::Culinary;
    Ref<FeedbackPlayer> player = Node::Create("Player", root)->Add<FeedbackPlayer>();
    Ref<PositionFeedback> shake = player->node->Add<PositionFeedback>();
    shake->SetAnimatedTarget(Node::Create("Saw"));
    // The second set now has a feedback, and that takes the place of its main particle: the shake
    // runs while `kitchen` stays off.
    sparks->feedbacks_2 = {player};
    sparks->Play();
    EXPECT_TRUE(shake->IsPlaying());
    EXPECT_FALSE(kitchen->IsEmitting());
    sparks->StopPlay();
    EXPECT_FALSE(shake->IsPlaying());
}

TEST_F(SawFeedbackTest, ASprayTintTakesTheChosenColourOntoEachSpraysRenderer) {
    Ref<Node> root = Node::Create("Spray");
    // Kept inactive while the fields are filled in, as the tint is applied without a call from
    // here once the node is active.
    root->SetActive(false);
    Ref<FireShootColor> tint = root->Add<FireShootColor>();
    Ref<ParticleSystem> spray = Node::Create("Spray", root)->Add<ParticleSystem>();
    spray->node->Add<ParticleRenderer>()->material = MakeAsset<Material>();
    // The null entry has to be passed over without stopping the tint of the other spray.
    tint->MatelSpray = {spray, nullptr};
    tint->changeColor = {Color{1, 0, 0, 1}, Color{0, 1, 0, 1}};
    // Counts from zero, so 1 picks the second colour, green, and the red at 0 must not show.
    tint->selectColor = 1;
    root->SetActive(true);
    RunFrames();
    EXPECT_EQ(spray->node->Get<ParticleRenderer>()->material->MainColor(), (Color{0, 1, 0, 1}));
}

}  // namespace
}  // namespace bauble
