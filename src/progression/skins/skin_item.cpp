/*
 * Runs one cell of the skin shop, from its price to its choice. Init must come first: it finds the
 * cell's parts and wires either the coin or the ad button, and both lead to UnlockSkin. Unlocking
 * saves the ownership, takes the coins and switches the toggle on, whose listener runs Effect for
 * the look and Choose for the saved choice. Whether the price node is active tells the other
 * methods if the skin is still for sale.
 */
#include "progression/skins/skin_item.h"

#include "platform/input/haptics.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/flow/game_manager.h"
#include "progression/skins/skin_shop_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_util.h"
#include "shell/utilities/model_icon.h"

namespace bauble {
namespace {

constexpr Color AFFORDABLE = WHITE;
constexpr Color TOO_DEAR{1, 60 / 255.f, 74 / 255.f};
constexpr float GROW = 1.15f;
constexpr float SHRINK = 0.95f;
constexpr float GROW_SECONDS = 0.2f;
constexpr float SETTLE_SECONDS = 0.1f;

}  // namespace

int SkinItem::Price(int number) {
    if (number == 2) return 400;
    if (number == 3) return 600;
    return 0;
}

int SkinItem::Chosen(GameItemType tool) {
    const int number = Prefs::GetInt(ToString(tool), 1);
    // The saved number is checked before use: 0 or one above SKIN_COUNT gives 1.
    return number >= 1 && number <= SkinShopWindow::SKIN_COUNT ? number : 1;
}

bool SkinItem::IsOwned(const std::string& type, int number) {
    // The first skin needs no saved key, so each tool has something to wear from the start.
    return number == 1 || Prefs::GetInt(OwnedKey(type + std::to_string(number))) != 0;
}

void SkinItem::Init(const std::string& type, int number, GameItemType m_itemType, bool adsUnlock) {
    isAds = adsUnlock;
    id = number;
    itemType = m_itemType;
    myNumber = type + std::to_string(number);
    node->name = myNumber;
    toolWord = type;
    icon = node->Find("icon")->Get<Image>();
    const Ref<Node> price = node->Find(isAds ? "coinAd" : "coinBg");
    price->SetActive(true);
    coinBg = price->Get<Button>();
    coinText = price->GetInChildren<Text>();
    skinShopWindow = node->GetInParent<SkinShopWindow>();
    toggle = node->Get<Toggle>();
    if (id == Chosen(itemType)) {
        PickOn->SetActive(true);
        // Set before the listener is added and without notice, so opening the shop does not save
        // the choice again or play its sound.
        toggle->SetIsOnWithoutNotify(true);
    }
    toggle->onValueChanged.Add(this, [this](bool isOn) {
        Effect(isOn);
        Choose(isOn);
    });
    toggle->SetGroup(node->Parent()->Get<ToggleGroup>());
    if (IsOwned(type, number)) {
        price->SetActive(false);
        // The chosen skin cannot be tapped again; Effect frees it once another is picked.
        if (toggle->IsOn()) toggle->SetInteractable(false);
        return;
    }
    // A skin not yet owned can only be reached through its price button, until UnlockSkin frees
    // the toggle.
    toggle->SetInteractable(false);
    if (isAds) {
        coinText->text = "";
        coinBg->onClick.Add(this, &SkinItem::RvButtonClicked);
        coinBg->SetInteractable(Sdk::Get().IsRewardedReady());
        // An ad skin costs no coins, so UnlockSkin subtracts 0 and UpdateMinSkinValue passes it
        // over.
        unlockCoin = 0;
    } else {
        coinBg->onClick.Add(this, &SkinItem::UnlockButtonClicked);
        unlockCoin = Price(id);
        coinText->text = std::to_string(unlockCoin);
    }
}

void SkinItem::ShowIcon() {
    if (iconShown) return;
    // Set before drawing, so the picture is asked for once, even if neither source has one.
    iconShown = true;
    // Drawn from the model that the steps use, once drawing has started.
    const Asset<Sprite> drawn =
        ModelIcon(SkinShopWindow::MODEL_FOLDER + myNumber, SkinShopWindow::IconAngles(toolWord));
    icon->sprite = drawn ? drawn : GameUtil::LoadObjectByKey<Sprite>(myNumber);
}

void SkinItem::OnEnable() { Sdk::RewardedReadyChanged().Add(this, &SkinItem::onRewardedReady); }

void SkinItem::OnDisable() { Sdk::RewardedReadyChanged().Remove(this); }

void SkinItem::onRewardedReady(bool ready) {
    // The event can arrive before Init has found the button, and an owned skin's button is hidden
    // and stays as it is.
    if (isAds && coinBg && coinBg->node->IsActiveSelf()) coinBg->SetInteractable(ready);
}

void SkinItem::Effect(bool isOn) {
    if (isOn) {
        PickOn->SetActive(true);
        toggle->SetInteractable(false);
        // A running animation has the picture at a passing scale, which selectAnimation would take
        // for its normal size.
        if (!animLock) selectAnimation();
    } else {
        toggle->SetInteractable(true);
        selectParticle->Stop();
        PickOn->SetActive(false);
    }
}

void SkinItem::Choose(bool isOn) {
    // The cell that loses the choice is notified too, and only the one that gains it may save its
    // number.
    if (!isOn) return;
    Prefs::SetInt(ToString(itemType), id);
    if (skinShopWindow) skinShopWindow->ShowModel(myNumber, true);
    Haptics::Play(Haptic::Selection);
    SoundManager::Instance->PlaySFX(SoundsClip::choose_item, false);
}

void SkinItem::selectAnimation() {
    animLock = true;
    const Ref<Node> picture = icon->node;
    // All three steps scale from this size: up to 1.15 of it in 0.2 s, down to 0.95 in 0.1 s, and
    // back in another 0.1 s, when the lock opens.
    const Vec3 first = picture->LocalScale();
    Tween::Scale(picture, first * GROW, GROW_SECONDS).SetEase(Ease::InOutQuad);
    Tween::DelayedCall(node, GROW_SECONDS,
                       [picture, first] { Tween::Scale(picture, first * SHRINK, SETTLE_SECONDS); });
    Tween::DelayedCall(node, GROW_SECONDS + SETTLE_SECONDS, [this, picture, first] {
        Tween::Scale(picture, first, SETTLE_SECONDS).OnComplete([this] { animLock = false; });
    });
}

void SkinItem::UnlockButtonClicked() {
    Haptics::Play(Haptic::Success);
    UnlockSkin();
}

void SkinItem::RvButtonClicked() {
    Haptics::Play(Haptic::Success);
    Sdk::Get().ShowRewarded(AD_PLACEMENT, [self = Ref<SkinItem>(this)](bool rewarded) {
        // The answer comes through a callback, so the cell is checked again, and an ad without its
        // reward unlocks nothing.
        if (rewarded && self) self->UnlockSkin();
    });
}

void SkinItem::UnlockSkin() {
    GameManager& game = *GameManager::Instance();
    // Only coin skins are checked against the balance: a price of 400 passes with exactly 400
    // coins, and with 399 nothing changes.
    if (!isAds && unlockCoin > game.CoinCount()) return;
    coinBg->SetInteractable(false);
    Prefs::SetInt(OwnedKey(myNumber), 1);
    game.SetCoinCount(game.CoinCount() - unlockCoin);
    // Kept for the purchase event, because the price is zeroed before the window looks for the
    // lowest one left.
    const int paid = unlockCoin;
    unlockCoin = 0;
    if (skinShopWindow) {
        skinShopWindow->UpdateRedDot();
        skinShopWindow->UpdateMinSkinValue();
    }
    SendEventManager::Instance().SkinPurchase(id, std::string(ToString(itemType)), paid);
    coinBg->node->SetActive(false);
    mask->SetActive(false);
    selectParticle->Play();
    // Has to precede the window's normal tap rules: the toggle was locked until now, and switching
    // it on makes Effect lock it again as the chosen one.
    toggle->SetInteractable(true);
    toggle->SetIsOn(true);
    // Switching the toggle on normally starts the animation and sets the lock, so this starts it
    // only if none is running.
    if (!animLock) selectAnimation();
    SoundManager::Instance->PlaySFX("pelk_legendary_skin", false);
}

bool SkinItem::GetUnlockCoin() {
    // A hidden price means the skin is owned, so it needs no shade and does not count towards the
    // red dot.
    if (!coinBg || !coinBg->node->IsActiveSelf()) {
        mask->SetActive(false);
        return false;
    }
    // With 450 coins the skin for 400 is white and unshaded, while the one for 600 turns red under
    // the mask.
    const bool affordable = GameManager::Instance()->CoinCount() >= unlockCoin;
    coinText->color = affordable ? AFFORDABLE : TOO_DEAR;
    mask->SetActive(!affordable);
    return affordable;
}

}  // namespace bauble
