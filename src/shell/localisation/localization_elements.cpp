#include "shell/localisation/localization_elements.h"

#include "shell/localisation/localization_mgr.h"

namespace bauble {
namespace {

// Empty for an empty key or an empty text.
std::string Lookup(const std::string& key) {
    if (key.empty()) return {};
    LocalizationMgr* manager = LocalizationMgr::Instance();
    return manager ? manager->GetLocalization(key) : key;
}

void ShowText(Text& text, const std::string& key) {
    if (std::string localized = Lookup(key); !localized.empty()) text.text = std::move(localized);
}

void ShowSprite(Image& image, const std::string& key, bool resetSize) {
    const std::string path = Lookup(key);
    if (path.empty()) return;
    if (const Asset<Sprite> sprite = Assets::TryLoad<Sprite>(path)) {
        image.sprite = sprite;
        if (resetSize) image.SetNativeSize();
    }
}

template <class Element>
void Subscribe(Element* element) {
    if (LocalizationMgr* manager = LocalizationMgr::Instance()) {
        manager->OnUpdateLocalization.Add(element, &Element::OnLocalize);
    }
}

void Unsubscribe(Object* element) {
    if (LocalizationMgr* manager = LocalizationMgr::Instance()) manager->OnUpdateLocalization.Remove(element);
}

}  // namespace

void Text_Localization::OnLocalize() { ShowText(*this, LocalizationKey); }
void Text_Localization::Start() {
    Text::Start();
    Subscribe(this);
    OnLocalize();
}
void Text_Localization::OnEnable() {
    Text::OnEnable();
    OnLocalize();
}
void Text_Localization::OnDisable() {
    Text::OnDisable();
    OnLocalize();
}
void Text_Localization::OnDestroy() {
    Unsubscribe(this);
    Text::OnDestroy();
}

void Image_Localization::OnLocalize() { ShowSprite(*this, LocalizationKey, ResetImageSize); }
void Image_Localization::Start() {
    Image::Start();
    Subscribe(this);
    OnLocalize();
}
void Image_Localization::OnEnable() {
    Image::OnEnable();
    OnLocalize();
}
void Image_Localization::OnDisable() {
    Image::OnDisable();
    OnLocalize();
}
void Image_Localization::OnDestroy() {
    Unsubscribe(this);
    Image::OnDestroy();
}

void Localization_View_Text::OnLocalize() {
    if (!m_text) m_text = node->Get<Text>();
    if (m_text) ShowText(*m_text, LocalizationKey);
}
void Localization_View_Text::Start() {
    Subscribe(this);
    OnLocalize();
}
void Localization_View_Text::OnDestroy() { Unsubscribe(this); }

void Localization_View_Image::OnLocalize() {
    if (!m_image) m_image = node->Get<Image>();
    if (m_image) ShowSprite(*m_image, LocalizationKey, ResetImageSize);
}
void Localization_View_Image::Start() { Subscribe(this); }
void Localization_View_Image::OnDestroy() { Unsubscribe(this); }

}  // namespace bauble
