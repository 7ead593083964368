// The level's result: the photo, the stars, the coins with an ad to double them, and the way to the next
// unlock.
#pragma once

#include <limits>

#include "platform/particles/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/menus/progress_bar.h"
#include "progression/unlocks/unlock_config.h"
#include "shell/windows/ui_window.h"

namespace bauble {

class TakePhotoWindow : public UIWindow {
public:
    // What the callback is told.
    static constexpr int REPLAYED = 0;
    static constexpr int NEXT = 1;

    static constexpr float HEART_SOUND_DELAY = 0.7f;
    static constexpr float RANK_SOUND_DELAY = 1.3f;
    static constexpr float NEXT_DELAY = 2;
    static constexpr float REPLAY_DELAY = 4;
    static constexpr float UNLOCK_DELAY = 0.8f;
    // After the coins have begun to fly, the window is done.
    static constexpr float FLY_SECONDS = 2;
    // Replay is offered up to this many stars.
    static constexpr int MAX_REPLAY_STARS = 2;
    static constexpr const char* NEXT_PLACEMENT = "LevelEndInter";
    static constexpr const char* DOUBLE_PLACEMENT = "MultiCoins";
    static constexpr const char* REPLAY_PLACEMENT = "ReplayLevel";

    Ref<RawImage> photo;
    Ref<Image> title;
    Ref<Node> btn_next;
    Ref<Node> btn_replay;
    // Two for each number of stars, from one.
    std::vector<Asset<Sprite>> titleSprites;
    std::vector<Ref<Node>> stars;
    Ref<Text> heartTxt;
    Ref<Text> fellowTxt;
    Ref<ParticleSystem> win_partilce;
    Ref<ProgressBar> unlockProgressBar;
    std::vector<Ref<Image>> twoUnlockImages;
    Ref<Image> oneUnlockImage;
    Ref<Node> oneUnlockIconContainer;
    Ref<Node> twoUnlockIconContainer;
    Asset<UnlockConfig> unlockConfig;
    Ref<Text> doubleCoins;
    Ref<Text> getCoinCount;
    Ref<Image> m_Mask;
    Ref<UiRect> m_FlyOrign;
    Ref<UiRect> m_FlyTarget;
    Ref<Button> m_RvButton;

    COPIED_FIELDS(UIWindow, photo, title, btn_next, btn_replay, titleSprites, stars, heartTxt, fellowTxt,
                  win_partilce, unlockProgressBar, twoUnlockImages, oneUnlockImage, oneUnlockIconContainer,
                  twoUnlockIconContainer, unlockConfig, doubleCoins, getCoinCount, m_Mask, m_FlyOrign,
                  m_FlyTarget, m_RvButton)

    int coins = 0;
    // From one to three.
    int gameScore = 0;
    OptionalAsset<Texture> tex;

    // `score` is the level's, from 0 to 2.
    void Init(int score, Asset<Texture> picture);
    void SetCallback(std::function<void(int)> action) { callback = std::move(action); }
    const std::function<void(int)>& Callback() const { return callback; }

    // No reward is larger, so that twice it is still a balance.
    static constexpr int MOST_COINS = std::numeric_limits<int>::max() / 2;
    // The reward for this many stars on the current level, from 0 to MOST_COINS.
    static int calcCoin(int stars, int level);

    void OnNextButtonClicked();
    void OnRvButtonClicked();
    void OnReplay();
    void OnRvStateChanged(bool isReady);
    // Whether the player has chosen, so that no button answers until the choice has played out.
    bool IsLocked() const { return locked; }

    Asset<Sprite> getUnlockSprite(const UnlockDescrBase* descr) const;
    void OnNext(int addCoins);
    Routine FlyCoin(int pNum, Ref<UiRect> pTra, std::function<void()> onDone);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void showNextUnlock();
    void lock(bool value);

    std::function<void(int)> callback;
    bool locked = false;
};

}  // namespace bauble
