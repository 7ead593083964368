/*
 * Shows a finished level's result and turns one button choice into coins, a callback and the next
 * move. Init has to come before Start, which fills the photo, stars and coin texts from what Init
 * stored. Each button locks the window, waits for its ad and then acts: Next and a rewarded ad go
 * through OnNext and FlyCoin to the callback with NEXT, while replay calls back with REPLAYED and
 * pays nothing. Only a rewarded ad that ends without its reward unlocks the window again.
 */
#include "steps/photo/take_photo_window.h"

#include <algorithm>

#include "platform/base/random.h"
#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "platform/tweens/tween.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/coins/fly_coin.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/game_controller.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/unlocks/next_unlock.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_util.h"

namespace bauble {
namespace {

struct Applause {
    int heartsFrom, heartsTo, followersFrom, followersTo;
};

// By stars, from one. The upper bounds are never drawn.
constexpr std::array<Applause, 3> APPLAUSE{{
    {100, 200, 1000, 2000},
    {300, 500, 3000, 5000},
    {900, 1200, 5000, 8000},
}};

}  // namespace

void TakePhotoWindow::Init(int score, Asset<Texture> picture) {
    // The level's 0 to 2 becomes 1 to 3 stars, the scale that calcCoin, Start and the replay limit
    // use.
    gameScore = score + 1;
    tex = picture;
    coins = calcCoin(gameScore, LevelManager::Instance()->currentLevel);
}

// Each star count has its own rate per level and its own base. Three stars on level 12 give 30 *
// 12 + 200 = 560, which the ad doubles to 1120. A star count outside 1 to 3 gives 0.
int TakePhotoWindow::calcCoin(int stars, int level) {
    // Worked out wide: a save may hold any level, and the reward is doubled by an ad.
    const auto reward = [level](int64_t perLevel, int64_t base) {
        // The clamp comes before the cast, so a huge level ends at MOST_COINS, and a negative one
        // that outweighs the base ends at 0.
        return static_cast<int>(std::clamp<int64_t>(perLevel * level + base, 0, MOST_COINS));
    };
    switch (stars) {
        case 1: return reward(10, 100);
        case 2: return reward(20, 150);
        case 3: return reward(30, 200);
        default: return 0;
    }
}

void TakePhotoWindow::OnEnable() {
    m_RvButton->SetInteractable(!locked && Sdk::Get().IsRewardedReady());
    m_RvButton->onClick.Add(this, &TakePhotoWindow::OnRvButtonClicked);
    Sdk::RewardedReadyChanged().Add(this, &TakePhotoWindow::OnRvStateChanged);
    Sdk::Get().HideBanner();
}

void TakePhotoWindow::OnDisable() {
    // The delayed button reveals in Start are tied to this node and hold a bare `this`, so they
    // are dropped here before the window can go.
    Tween::CancelAll(node);
    m_RvButton->onClick.Remove(this);
    Sdk::RewardedReadyChanged().Remove(this);
    Sdk::Get().ShowBanner();
}

void TakePhotoWindow::Start() {
    SoundManager::Instance->PlaySFX("level_success", false);
    Tween::DelayedCall(heartTxt->node, HEART_SOUND_DELAY,
                       [] { SoundManager::Instance->PlaySFX("score_heart", false); });
    Tween::DelayedCall(fellowTxt->node, RANK_SOUND_DELAY,
                       [] { SoundManager::Instance->PlaySFX("score_rank", false); });

    // Keeps the table index within its three rows even if gameScore is outside 1 to 3.
    const int starCount = std::clamp(gameScore, 1, static_cast<int>(APPLAUSE.size()));
    const Applause& applause = APPLAUSE[starCount - 1];
    const int hearts = Random::Range(applause.heartsFrom, applause.heartsTo);
    const int followers = Random::Range(applause.followersFrom, applause.followersTo);
    heartTxt->text = "     +" + std::to_string(hearts);
    fellowTxt->text = "   +" + std::to_string(followers);

    photo->texture = tex;
    // Picks one of the two titles for the star count. With two stars and a random value of 0.7,
    // that is 2 * 1 + 1 = 3. If the list is too short for the index, the title is left as it is.
    const size_t titleIndex = 2 * (starCount - 1) + static_cast<size_t>(Random::Value() * 2);
    if (titleIndex < titleSprites.size()) {
        title->sprite = titleSprites[titleIndex];
        title->node->SetActive(true);
        title->SetNativeSize();
    }

    getCoinCount->text = std::to_string(coins);
    doubleCoins->text = std::to_string(2 * coins);

    btn_next->SetActive(false);
    m_RvButton->node->SetActive(false);
    Tween::DelayedCall(node, NEXT_DELAY, [this] {
        SoundManager::Instance->PlaySFX("next_level_button", false);
        btn_next->SetActive(true);
        m_RvButton->node->SetActive(true);
    });
    btn_replay->SetActive(false);
    // With one or two stars replay appears two seconds after the Next button; with three it stays
    // hidden.
    if (gameScore <= MAX_REPLAY_STARS)
        Tween::DelayedCall(node, REPLAY_DELAY, [this] { btn_replay->SetActive(true); });

    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < gameScore);
    if (gameScore == static_cast<int>(APPLAUSE.size())) {
        win_partilce->node->SetActive(true);
        win_partilce->Play();
    }
    showNextUnlock();
}

void TakePhotoWindow::showNextUnlock() {
    const int level = LevelManager::Instance()->currentLevel;
    const std::optional<NextUnlock::Span> span =
        NextUnlock::Show(level, unlockProgressBar, oneUnlockImage, oneUnlockIconContainer,
                         twoUnlockIconContainer, *unlockConfig);
    if (!span) return;
    // The span is copied into the call because the local one is gone when the delay ends.
    Tween::DelayedCall(unlockProgressBar->node, UNLOCK_DELAY, [this, level, span = *span] {
        const float progress = NextUnlockProgress(level, span.from, span.unlockLevel);
        unlockProgressBar->SetProgress(progress, true);
        // Compared with 0.99 and not 1 so that float rounding can't hide a full bar. The unlock
        // level just reached is then stored in the game state.
        if (progress > 0.99f) GameManager::Instance()->GameState().SetNextUnlockFromLevel(span.unlockLevel);
    });
}

Asset<Sprite> TakePhotoWindow::getUnlockSprite(const UnlockDescrBase* descr) const {
    return descr ? unlockConfig->GetSpriteBy(*descr) : nullptr;
}

void TakePhotoWindow::lock(bool value) {
    locked = value;
    for (Ref<Node> each : {btn_next, btn_replay}) {
        if (const Ref<Button> button = each->Get<Button>()) button->SetInteractable(!value);
    }
    // Unlocking alone doesn't bring this button back: a rewarded ad must also be ready.
    // OnRvStateChanged applies the same two conditions when readiness changes.
    m_RvButton->SetInteractable(!value && Sdk::Get().IsRewardedReady());
}

void TakePhotoWindow::OnNextButtonClicked() {
    if (locked) return;
    // Locked before the ad is asked for, so a second tap can't start another choice while the
    // first is pending.
    lock(true);
    Haptics::Play(Haptic::Selection);
    Sdk::Get().ShowInterstitial(NEXT_PLACEMENT, [self = Ref<TakePhotoWindow>(this)] {
        if (self) self->OnNext(self->coins);
    });
}

void TakePhotoWindow::OnRvButtonClicked() {
    if (locked) return;
    lock(true);
    Haptics::Play(Haptic::Selection);
    Sdk::Get().ShowRewarded(DOUBLE_PLACEMENT, [self = Ref<TakePhotoWindow>(this)](bool rewarded) {
        if (!self) return;
        if (rewarded) {
            self->OnNext(2 * self->coins);
        } else {
            // Nothing was chosen: the player may still take the coins or try again.
            self->lock(false);
        }
    });
}

void TakePhotoWindow::OnReplay() {
    if (locked) return;
    lock(true);
    Haptics::Play(Haptic::Selection);
    Sdk::Get().ShowInterstitial(REPLAY_PLACEMENT, [self = Ref<TakePhotoWindow>(this)] {
        if (!self) return;
        CustomersManager::Instance()->isReplayGame = true;
        if (self->callback) self->callback(REPLAYED);
        // Turns the stars back into the level's 0 to 2 score. This comes after the callback, so
        // the photo step has already been told of the choice.
        GameController::Instance()->OnRetry(self->gameScore - 1);
    });
}

void TakePhotoWindow::OnRvStateChanged(bool isReady) { m_RvButton->SetInteractable(isReady && !locked); }

void TakePhotoWindow::OnNext(int addCoins) {
    // The callback waits until FlyCoin is done. In TakePhotoStep it ends the wait that leads to
    // this window's destruction, so calling it sooner would cut the flight short.
    StartRoutine(FlyCoin(addCoins, m_FlyOrign, [self = Ref<TakePhotoWindow>(this)] {
        if (!self) return;
        CustomersManager::Instance()->isReplayGame = false;
        if (self->callback) self->callback(NEXT);
    }));
}

Routine TakePhotoWindow::FlyCoin(int pNum, Ref<UiRect> pTra, std::function<void()> onDone) {
    m_Mask->node->SetActive(true);
    const Vec3 target = m_FlyTarget->node->Position();
    // The namespace is spelled out because inside this class the plain name FlyCoin means the
    // method.
    const Ref<bauble::FlyCoin> effect =
        Instantiate(GameUtil::LoadObjectByKey<Node>(bauble::FlyCoin::TEMPLATE_KEY), pTra->node)
            ->Get<bauble::FlyCoin>();
    StartRoutine(effect->FlyCoinMethod(target));
    // Paid when the first coin lands, even if the window has gone by then, or at the next start if the game
    // has.
    DailyRewardSave::OweCoins(pNum);
    // This call is tied to no node and captures nothing, so the CancelAll in OnDisable doesn't
    // reach it.
    Tween::DelayedCall(effect->FirstFlytoTime, [] { DailyRewardSave::PayOwedCoins(); });
    co_await WaitSeconds(FLY_SECONDS);
    m_Mask->node->SetActive(false);
    onDone();
}

}  // namespace bauble
