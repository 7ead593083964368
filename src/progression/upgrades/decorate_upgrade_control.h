#pragma once

#include <array>

#include "progression/coins/coin_asset_bar.h"
#include "progression/upgrades/build_appear_control.h"
#include "progression/upgrades/decorate_upgrade_item.h"
#include "shell/effects/com_ui_drag_operation_control.h"

namespace bauble {

// The upgrade screen: the shop's camera flies from the counter to a view of the shop, which the player turns
// by dragging; the three lines are bought here, and a new piece of furniture turns the view towards itself.
class DecorateUpgradeControl : public Component {
public:
    static constexpr const char* WINDOW_KEY = "UI_DecorateUpgradeWindows";
    static constexpr float FLIGHT_SECONDS = 1;
    static constexpr float EFFECT_DELAY = 0.5f;
    // The first automatic opening comes on this day, the next ones at least this many days apart.
    static constexpr int FIRST_AUTO_OPEN_DAY = 6;
    static constexpr int AUTO_OPEN_GAP = 5;

    std::array<Ref<DecorateUpgradeItem>, 3> m_upgradeItems;
    Ref<Button> m_backButton;
    Ref<CoinAssetBar> m_coinBar;
    Ref<Node> m_Root;
    Ref<ComUiDragOperationControl> m_dragPanel;
    float MaxOffset = 30;

    COPIED_FIELDS(Component, m_upgradeItems, m_backButton, m_coinBar, m_Root, m_dragPanel, MaxOffset)

    static inline const std::array m_upgradeTypes{UpgradeType::Interior, UpgradeType::Wall,
                                                  UpgradeType::Floor};

    // A line can be raised today with the coins there are.
    static bool HaveEnoughCoinToUpgrade();
    // Whether the screen is due to open by itself today; when it is, today is recorded as its last opening.
    static bool HaveAutoCreateUpgradeUI();

    void OnUpgradeButtonClick();
    void OnBackButtonClick();
    void OnUpgradeShop(UpgradeType type);
    void OnDragPanel(int pState, const PointerEvent& pPoint);

    // The turn of the view, in degrees from the upgrade view.
    float Offset() const { return m_offset; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    Ref<BuildAppearControl> BuildAppear();
    void ShowPanel();
    void HidePanel();
    void refreshRows();
    void DoCameraAnim(Ref<Node> pTargetPos, float pTargetView, float pAnimTime,
                      std::function<void()> pOverCallBack);
    float CalculateTargetOffset(Ref<Node> pTarget) const;
    static void flash();

    OptionalRef<BuildAppearControl> buildAppear;
    OptionalRef<Camera> m_mainCamera;
    float m_offset = 0;
    float m_recordView = 0;
    float m_moveDeltaX = 0;
    bool m_inDrag = false;
    bool m_Cameraroate = false;
    bool m_lookObject = false;
    float m_targetOffset = 0;
    // The shop's camera is shown for this screen and not yet switched off.
    bool cameraShown = false;
};

}  // namespace bauble
