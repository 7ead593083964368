/*
 * Plays effects, loops and music through the sound manager and checks which voices started, which
 * still sound and where the mixer volumes stand. The fixture's subscription notes the clip name of
 * each voice the audio platform reports as started. StartFacade brings the manager up and then
 * empties that record, so that a test sees its own sounds. Time moves when a test runs frames or
 * seconds, and that is what lets a one-shot come to its end.
 */
#include "shell/sound/sound_manager.h"

#include "content/shell/sound.h"
#include "platform/audio/audio.h"
#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "shell/sound/animation_sound_play.h"
#include "shell/sound/common_sound_button.h"
#include "shell/sound/sound_manager_player.h"
#include "support/game_test.h"

namespace bauble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public GameTest {
protected:
    SoundManager& StartFacade() {
        SoundFacade();
        // Frames must run before the record is emptied, or sounds made by the start-up would be
        // counted with the test's own.
        RunFrames();
        played.clear();
        return *SoundManager::Instance;
    }

    // Reads the level from the mixer asset. In these tests 0 is a channel that is on and -80 one
    // that is silenced.
    static float Volume(std::string_view parameter) {
        return Assets::Load<AudioMixer>("AudioMixer")->GetFloat(parameter).value();
    }

    std::vector<std::string> played;
    // Declared after the list it writes to, so it is destroyed first and the callback cannot reach
    // a dead vector.
    Subscription listener = Audio::Started().Subscribe(
        [this](const Asset<Voice>& voice) { played.push_back(voice->clip->name); });
};

TEST_F(SoundManagerTest, LoopsAreNotDoubledWhileOneShotsOverlap) {
    SoundManager& sound = StartFacade();
    // The length reads 0 before the clip has been played, so the wait below can be worked out only
    // after PlaySFX.
    EXPECT_EQ(sound.ClipLength("glow"), 0);
    for (int i = 0; i < 2; ++i) {
        sound.PlaySFX("laser_loop", true);
        sound.PlaySFX("glow", false);
    }
    // Four requests give three starts: the second laser_loop finds itself sounding and adds
    // nothing, while glow starts both times.
    EXPECT_THAT(played, ElementsAre("laser_loop", "glow", "glow"));

    // Stops 0.1 s short of the end; the next 0.2 s carry it 0.1 s past.
    RunSeconds(sound.ClipLength("glow") - 0.1f);
    EXPECT_TRUE(sound.IsPlayingSFX("glow"));
    RunSeconds(0.2f);
    EXPECT_FALSE(sound.IsPlayingSFX("glow"));
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm", "laser_loop"));
}

TEST_F(SoundManagerTest, EachWayOfStoppingTakesOnlyItsOwn) {
    SoundManager& sound = StartFacade();
    sound.PlaySFX("laser_loop", true);
    sound.PlaySFX("auto_grind", true);
    sound.PlaySFX("glow", false);

    // The stops go from narrow to wide: one name, then the remaining looped effects, then the
    // effects still left. The music is a loop too, but none of the three may take it.
    sound.StopSFX("laser_loop");
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm", "auto_grind"));
    sound.StopLoopSFX();
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
    EXPECT_TRUE(sound.IsPlayingSFX("glow"));
    sound.StopSFX();
    EXPECT_FALSE(sound.IsPlayingSFX("glow"));
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
}

TEST_F(SoundManagerTest, AStaleNameCannotCutOffTheLoopThatTookItsSource) {
    SoundManager& sound = StartFacade();
    sound.PlaySFX("pelk_coin", false);
    sound.PlaySFX("pelk_coin", false);
    // A second is enough for both coin sounds to finish, which frees their source for the loop
    // that follows.
    RunSeconds(1);
    sound.PlaySFX("laser_loop", true);

    EXPECT_FALSE(sound.IsPlayingSFX("pelk_coin"));
    sound.StopSFX("pelk_coin");
    sound.PlaySFX("pelk_coin", false);
    // Lets the new coin sound run out as well, so that any late step tied to its name would show
    // by silencing the loop.
    RunSeconds(5);
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm", "laser_loop"));
    sound.StopSFX("laser_loop");
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
}

TEST_F(SoundManagerTest, ThePoolReusesIdleRecordsButNotPausedOnes) {
    SoundManagerPlayer& player = *StartFacade().m_soundMangerPlayer;
    SoundManagerClip& first = player.PlaySound("pelk_coin", SoundType::SFX, false);
    EXPECT_EQ(player.PlaySound("pelk_coin", SoundType::SFX, false)._audiSource, first._audiSource);
    RunSeconds(1);
    // The finished coin's record is handed out again, so from here on the reference named first
    // describes glow.
    EXPECT_EQ(&player.PlaySound("glow", SoundType::SFX, false), &first);

    first.PauseClip();
    // A paused clip does not count as playing, yet its record is not free either. If it were given
    // away during the pause, UnPauseClip would act on somebody else's sound.
    RunSeconds(10);
    EXPECT_FALSE(player.IsPlaying("glow", SoundType::SFX));
    EXPECT_NE(&player.FindFreeAudioSource(SoundType::SFX, "fail"), &first);
    first.UnPauseClip();
    EXPECT_TRUE(player.IsPlaying("glow", SoundType::SFX));
}

TEST_F(SoundManagerTest, AnUnknownNamePlaysNothing) {
    expectedMissingAssets = 1;
    StartFacade().PlaySFX("no_such_sound", true);
    EXPECT_THAT(played, IsEmpty());
    EXPECT_FALSE(SoundManager::Instance->IsPlayingSFX("no_such_sound"));
}

TEST_F(SoundManagerTest, TheMusicOutlivesItsSceneAndComesBackAfterAnAd) {
    StartFacade();
    Assets::AddScene("Empty", [] {});
    Scenes::Load("Empty");
    RunFrames(3);
    EXPECT_TRUE(SoundManager::Instance);
    EXPECT_TRUE(Haptics::IsEnabled());

    // An ad silences the music channel alone; the effects stay at 0.
    Sdk::PauseGameMusic().Raise(true);
    EXPECT_EQ(Volume("BGM_Volume"), -80);
    EXPECT_EQ(Volume("SFX_Volume"), 0);
    Sdk::PauseGameMusic().Raise(false);
    EXPECT_EQ(Volume("BGM_Volume"), 0);
    EXPECT_THAT(Audio::SoundingLoops(), ElementsAre("bgm"));
}

TEST_F(SoundManagerTest, WhatWasSwitchedOffStaysOffEvenAfterAnAd) {
    // Written before the facade starts, so that it comes up with both volumes already at -80.
    for (const char* key : {"IsBGM", "IsSFX", "IsHaptics"}) Prefs::SetInt(key, 0);
    StartFacade();
    EXPECT_EQ(Volume("BGM_Volume"), -80);
    EXPECT_EQ(Volume("SFX_Volume"), -80);
    const Subscription motor =
        Haptics::Played().Subscribe([](Haptic) { ADD_FAILURE() << "a pulse was given"; });
    Haptics::Play(Haptic::Selection);

    Sdk::PauseGameMusic().Raise(true);
    Sdk::PauseGameMusic().Raise(false);
    // The end of an ad goes back to the player's own choice, not simply to full volume.
    EXPECT_EQ(Volume("BGM_Volume"), -80);
}

TEST_F(SoundManagerTest, AButtonSoundsOnceAtItsChosenMoment) {
    using enum CommonSoundButton::AudioPlayType;
    Ref<CommonSoundButton> button = Node::Create("Button")->Add<CommonSoundButton>();
    // No sound has been chosen yet, so the click stays silent.
    button->OnButtonClick();
    EXPECT_THAT(played, IsEmpty());

    button->m_commonSound = BUTTON_TAP_SOUND;
    for (auto type : {PressDown, Click}) {
        played.clear();
        button->m_soundPlayType = type;
        button->OnPointerDown({});
        button->OnPointerUp({});
        // PressDown has sounded by now and the click must add nothing; Click is still silent and
        // sounds on the next call. Either way the whole gesture gives one sound.
        EXPECT_EQ(played.size(), type == PressDown ? 1u : 0u);
        button->OnPointerClick({});
        EXPECT_THAT(played, ElementsAre(BUTTON_TAP_SOUND));
    }
}

TEST_F(SoundManagerTest, OnlyALitStarSoundsAndByItsPlace) {
    StartFacade();
    Ref<Node> row = Node::Create("Stars");
    Node::Create("Image", Node::Create("Dark", row))->SetActive(false);
    Node::Create("Image", Node::Create("Lit", row));
    Ref<AnimationSoundPlay> events = row->Add<AnimationSoundPlay>();
    events->StarPlay("Dark");
    events->StarPlay("Lit");
    // Dark is silent because its Image is inactive. Lit is the second child of the row, at index
    // 1, so its sound is numbered 1 + 1 = 2.
    EXPECT_THAT(played, ElementsAre("star_2"));
}

}  // namespace
}  // namespace bauble
