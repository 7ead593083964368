#pragma once

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/upgrades/decorate_upgrade_config.h"
#include "progression/upgrades/decorate_upgrade_save.h"

namespace bauble {

// One line of the upgrade screen: its level, and its price, the day it waits for, or that it is complete.
class DecorateUpgradeItem : public Component {
public:
    UpgradeType m_upgradeType = UpgradeType::Interior;
    Ref<Text> m_upgradeLevel;
    Ref<Node> m_coinUnit;
    Ref<Button> m_coinButton;
    Ref<Text> m_coinCount;
    Ref<Node> m_lockUnit;
    Ref<Text> m_lockLevel;
    Ref<Node> m_unClickMask;
    Ref<Node> m_LockCoin;
    Ref<Text> m_LockCoinText;

    COPIED_FIELDS(Component, m_upgradeType, m_upgradeLevel, m_coinUnit, m_coinButton, m_coinCount, m_lockUnit,
                  m_lockLevel, m_unClickMask, m_LockCoin, m_LockCoinText)

    // Raised once the line has gone up a level.
    Event<UpgradeType> OnUpgradeShop;

    void Refresh();
    void OnCoinButtonClick();
    void OnUpgradeOver();

    // What this line's next level costs; 0 when it is complete.
    static int Cost(UpgradeType type, const DecorateUpgradeData& row);

protected:
    void Awake() override;

private:
    const DecorateUpgradeData* m_unlockData = nullptr;
    int m_upgradeCoin = 0;
    int curLevel = 1;
    bool m_RvUsed = false;
};

}  // namespace bauble
