/*
 * Turns keys into visible texts and sprites. Each OnLocalize hands its element and key to ShowText
 * or ShowSprite, which share one lookup through the manager and change nothing when it yields an
 * empty string. The two view components find their neighbour on the same node first.
 */
#include "shell/localisation/localization_elements.h"

#include "shell/localisation/localization_mgr.h"

namespace bauble {
namespace {

// Empty for an empty key or an empty text.
std::string Lookup(const std::string& key) {
    if (key.empty()) return {};
    LocalizationMgr* manager = LocalizationMgr::Instance();
    // Without a manager the key stands for itself, as it does when the table lacks it.
    return manager ? manager->GetLocalization(key) : key;
}

void ShowText(Text& text, const std::string& key) {
    if (std::string localized = Lookup(key); !localized.empty()) text.text = std::move(localized);
}

void ShowSprite(Image& image, const std::string& key, bool resetSize) {
    const std::string path = Lookup(key);
    if (path.empty()) return;
    // The localised text is the sprite's asset path. If nothing loads from it, the old sprite and
    // size stay.
    if (const Asset<Sprite> sprite = Assets::TryLoad<Sprite>(path)) {
        image.sprite = sprite;
        if (resetSize) image.SetNativeSize();
    }
}

}  // namespace

void Text_Localization::OnLocalize() { ShowText(*this, LocalizationKey); }

void Image_Localization::OnLocalize() { ShowSprite(*this, LocalizationKey, ResetImageSize); }

void Localization_View_Text::OnLocalize() {
    // Looked up here and not in Start, because OnEnable calls this too and must not depend on
    // Start having run.
    if (!m_text) m_text = node->Get<Text>();
    if (m_text) ShowText(*m_text, LocalizationKey);
}
void Localization_View_Text::Start() {
    SubscribeToLocalization(this, &Localization_View_Text::OnLocalize);
    OnLocalize();
}
void Localization_View_Text::OnDestroy() { UnsubscribeFromLocalization(this); }

void Localization_View_Image::OnLocalize() {
    if (!m_image) m_image = node->Get<Image>();
    if (m_image) ShowSprite(*m_image, LocalizationKey, ResetImageSize);
}
void Localization_View_Image::Start() { SubscribeToLocalization(this, &Localization_View_Image::OnLocalize); }
void Localization_View_Image::OnDestroy() { UnsubscribeFromLocalization(this); }

void UnsubscribeFromLocalization(Object* element) {
    if (LocalizationMgr* manager = LocalizationMgr::Instance()) manager->OnUpdateLocalization.Remove(element);
}

}  // namespace bauble
