#pragma once

#include "platform/ui/button.h"

namespace bauble {

// Shows the SDK's privacy settings to a player who has answered about ads, and the two links to any other.
class PrivacySettingsManager : public Component {
public:
    Ref<Button> btnTermsOfUse;
    Ref<Button> btnPrivacyPolicy;
    Ref<Button> btnPrivacySettings;
    // At first, the pages shipped with the game.
    std::string PrivacyPolicyLink;
    std::string TermsOfUseLink;

    COPIED_FIELDS(Component, btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings, PrivacyPolicyLink,
                  TermsOfUseLink)

    PrivacySettingsManager();

    void PrepareButtons();
    bool ShouldShowPrivacySettings() const;
    void OnPrivacyPolicyButtonClick();
    void OnTermsOfUseButtonClick();
    void OnPrivacySettingsButtonClick();
    void OnWindowClosed();

protected:
    void OnEnable() override;
    void OnDisable() override { OnWindowClosed(); }

private:
    Routine afterOneFrame(std::function<void()> action);
};

}  // namespace bauble
