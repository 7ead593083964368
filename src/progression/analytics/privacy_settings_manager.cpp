/*
 * Chooses between one button for the SDK's privacy settings and two links to the privacy policy
 * and the terms, by the consent that the SDK reports. Enabling the component sets the buttons up
 * one frame later, and disabling it takes their listeners off again. The links start out as file
 * addresses of the bundled pages.
 */
#include "progression/analytics/privacy_settings_manager.h"

#include <cctype>

#include "platform/device/device.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/files.h"

namespace bauble {
namespace {

std::string PageAddress(const char* page) {
    std::string address = "file://";
    // Bytes outside the plain set are percent-encoded, so a space becomes %20, while the slash
    // stays to separate folders. They are read as unsigned because std::isalnum is undefined for
    // negative values other than EOF.
    for (unsigned char c : (Files::AssetsFolder() / "pages" / page).string()) {
        const bool plain = std::isalnum(c) || std::string_view("/-._~").find(c) != std::string_view::npos;
        address += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
    }
    return address;
}

}  // namespace

PrivacySettingsManager::PrivacySettingsManager()
    : PrivacyPolicyLink(PageAddress("privacy.html")), TermsOfUseLink(PageAddress("terms.html")) {}

void PrivacySettingsManager::OnEnable() {
    StartRoutine(afterOneFrame([this] { PrepareButtons(); }));
}

// The action is taken by value so that the coroutine owns it across the wait.
Routine PrivacySettingsManager::afterOneFrame(std::function<void()> action) {
    co_await NextFrame();
    action();
}

bool PrivacySettingsManager::ShouldShowPrivacySettings() const {
    const Consent consent = Sdk::Get().CurrentConsent();
    Log::Info("ShouldShowPrivacySettings -> currentConsent = {}", ConsentName(consent));
    // With any other consent value the two links show instead.
    const bool show = consent == Consent::NonPersonalized || consent == Consent::Personalized;
    Log::Info("ShouldShowPrivacySettings -> return {}", show ? "TRUE" : "FALSE");
    return show;
}

void PrivacySettingsManager::PrepareButtons() {
    const bool showSettings = ShouldShowPrivacySettings();
    btnPrivacySettings->node->SetActive(showSettings);
    btnTermsOfUse->node->SetActive(!showSettings);
    btnPrivacyPolicy->node->SetActive(!showSettings);
    btnPrivacyPolicy->onClick.Add(this, &PrivacySettingsManager::OnPrivacyPolicyButtonClick);
    btnTermsOfUse->onClick.Add(this, &PrivacySettingsManager::OnTermsOfUseButtonClick);
    btnPrivacySettings->onClick.Add(this, &PrivacySettingsManager::OnPrivacySettingsButtonClick);
}

void PrivacySettingsManager::OnPrivacyPolicyButtonClick() {
    Log::Info("ShowPrivacyPolicy -> URL = {}", PrivacyPolicyLink);
    Device::OpenUrl(PrivacyPolicyLink);
}

void PrivacySettingsManager::OnTermsOfUseButtonClick() {
    Log::Info("ShowTermsOfUse -> URL = {}", TermsOfUseLink);
    Device::OpenUrl(TermsOfUseLink);
}

void PrivacySettingsManager::OnPrivacySettingsButtonClick() {
    Log::Info("ShowPrivacySettings");
    Sdk::Get().ShowPrivacySettings();
}

void PrivacySettingsManager::OnWindowClosed() {
    // A listener left here would run twice per click after the next enable.
    for (Ref<Button> button : {btnTermsOfUse, btnPrivacyPolicy, btnPrivacySettings})
        button->onClick.RemoveAll();
}

}  // namespace bauble
