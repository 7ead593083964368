#pragma once

#include "platform/scene/component.h"

namespace bauble {

// The daily button of the counter screen. It marks a claimable day, hides once every day is claimed, is not
// offered before the fourth day, and from then on opens the daily window by itself once per process.
class DailyRewardControl : public Component {
public:
    static constexpr const char* WINDOW_KEY = "UI_DailyRewardWindows";

    Ref<Node> m_UpdateTip;
    bool canUpdate = false;

    COPIED_FIELDS(Component, m_UpdateTip)

    // The daily window has opened by itself in this process.
    static inline bool PopUpOnce = false;
    // Raised when a daily window that this button opened is closed by its close button.
    Event<> DailyRewardCloseEvent;

    // Works the sign state out again after a claim.
    static void FreshSignState();
    void PopUpSign(bool pShow);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void InitData();
    void ShowSignButton(bool allSigned);
    void ShowUpdateTip(bool show);
};

}  // namespace bauble
