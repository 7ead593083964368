/*
 * Works out the state of one upgrade line and sells its next level. Refresh reads the saved level,
 * looks up the row for it and shows one of four outcomes: complete, waiting for its day, too dear,
 * or for sale. A click spends the price that the last Refresh stored, saves the level after the
 * one it read, and then raises OnUpgradeShop; the texts here change only at the next Refresh.
 */
#include "progression/upgrades/decorate_upgrade_item.h"

namespace bauble {

void DecorateUpgradeItem::Awake() {
    m_coinButton->onClick.Add(this, &DecorateUpgradeItem::OnCoinButtonClick);
}

int DecorateUpgradeItem::Cost(UpgradeType type, const DecorateUpgradeData& row) {
    switch (type) {
        case UpgradeType::Interior: return row.InteriorCoinCount;
        case UpgradeType::Wall: return row.WallCoinCount;
        case UpgradeType::Floor: return row.FloorCoinCount;
    }
    // Reached only by a value outside the three lines.
    return 0;
}

void DecorateUpgradeItem::Refresh() {
    const DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    m_RvUsed = false;
    // All parts go off first, so each outcome below turns on just its own, whatever the previous
    // call left showing.
    m_coinUnit->SetActive(false);
    m_lockUnit->SetActive(false);
    m_unClickMask->SetActive(false);
    m_LockCoin->SetActive(false);
    curLevel = save.GetDecorationLevel(m_upgradeType);
    m_upgradeLevel->text = "LEVEL " + std::to_string(curLevel);
    m_unlockData = DecorateUpgradeConfig::GetDecorateUpgradeData(curLevel);
    // No row for this level means that the line is complete: the mask stays on and no price is
    // shown.
    if (!m_unlockData) {
        m_unClickMask->SetActive(true);
        return;
    }
    if (save.GetLevel() < m_unlockData->UnlockDay) {
        m_unClickMask->SetActive(true);
        m_lockUnit->SetActive(true);
        m_lockLevel->text = "DAY " + std::to_string(curLevel);
        return;
    }
    m_upgradeCoin = Cost(m_upgradeType, *m_unlockData);
    // Having exactly the price is enough: at a price of 100, 100 coins show the button and 99 show
    // the mask.
    if (save.GetCoinCount() < m_upgradeCoin) {
        m_unClickMask->SetActive(true);
        m_LockCoin->SetActive(true);
        m_LockCoinText->text = std::to_string(m_upgradeCoin);
    } else {
        m_coinUnit->SetActive(true);
        m_coinCount->text = std::to_string(m_upgradeCoin);
    }
}

void DecorateUpgradeItem::OnCoinButtonClick() {
    // The mask keeps the button out of reach while the line is locked or too dear.
    DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    save.SetCoinCount(save.GetCoinCount() - m_upgradeCoin);
    OnUpgradeOver();
}

void DecorateUpgradeItem::OnUpgradeOver() {
    // Saved before the event is raised, so a listener that reads the save already finds the new
    // level.
    DecorateUpgradeSave::GetInstance().SetDecorationLevel(m_upgradeType, curLevel + 1);
    OnUpgradeShop.Raise(m_upgradeType);
}

}  // namespace bauble
