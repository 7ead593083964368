#pragma once

#include "platform/particles/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "progression/unlocks/game_item_type.h"

namespace bauble {

class SkinShopWindow;

// One skin's cell: its picture, and what it costs until it is owned; an owned one is picked by a tap.
class SkinItem : public Component {
public:
    static constexpr const char* AD_PLACEMENT = "UnlockItem";
    static constexpr int FIRST_AD_SKIN = 4;

    Ref<Node> PickOn;
    Ref<ParticleSystem> selectParticle;
    Ref<Node> mask;

    COPIED_FIELDS(Component, PickOn, selectParticle, mask)

    // Found by Init.
    OptionalRef<Image> icon;
    OptionalRef<Button> coinBg;
    OptionalRef<Text> coinText;
    OptionalRef<Toggle> toggle;
    OptionalRef<SkinShopWindow> skinShopWindow;
    int unlockCoin = 0;
    std::string myNumber;
    std::string toolWord;
    bool iconShown = false;
    bool animLock = false;
    int id = 1;
    GameItemType itemType = GameItemType::None;
    bool isAds = false;

    // `type` is the tool's word, as "saw", and `number` the skin's, from 1.
    void Init(const std::string& type, int number, GameItemType m_itemType, bool adsUnlock);
    // Gives the cell its picture, if it has none yet.
    void ShowIcon();
    void UnlockSkin();
    void Choose(bool isOn);
    void Effect(bool isOn);
    // Shows whether the price can be paid; true for an affordable skin not yet owned, ads included.
    bool GetUnlockCoin();
    void RvButtonClicked();
    void UnlockButtonClicked();

    // The coin price of a skin in the shop: 400 for the second, 600 for the third, nothing for the rest.
    static int Price(int number);
    // The key that records that a skin is owned, as "skinsaw2".
    static std::string OwnedKey(const std::string& myNumber) { return "skin" + myNumber; }
    static bool IsOwned(const std::string& type, int number);
    // The number of the tool's chosen skin, from 1; the first for a saved number that names no skin.
    static int Chosen(GameItemType tool);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void selectAnimation();
    void onRewardedReady(bool ready);
};

}  // namespace bauble
