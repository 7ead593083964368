// Texts and pictures that show what their key stands for in the player's language. Each looks its key up as
// it comes alive and whenever it is enabled; an image takes the sprite whose key the text is. An empty key
// leaves the element as it is.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/localisation/localization_mgr.h"

namespace bauble {

// For the elements: listens to the manager's update, or stops.
template <class Element>
void SubscribeToLocalization(Element* element, void (Element::*onLocalize)());
void UnsubscribeFromLocalization(Object* element);

// The lookup built into an element: it localises when it starts, is enabled or is disabled.
template <class Element>
class BuiltInLocalization : public Element {
public:
    std::string LocalizationKey;

    virtual void OnLocalize() = 0;

    COPIED_FIELDS(Element, LocalizationKey)

protected:
    void Start() override {
        Element::Start();
        SubscribeToLocalization(this, &BuiltInLocalization::OnLocalize);
        OnLocalize();
    }
    void OnEnable() override {
        Element::OnEnable();
        OnLocalize();
    }
    void OnDisable() override {
        Element::OnDisable();
        OnLocalize();
    }
    void OnDestroy() override {
        UnsubscribeFromLocalization(this);
        Element::OnDestroy();
    }
};

class Text_Localization : public BuiltInLocalization<Text> {
public:
    void OnLocalize() override;
};

class Image_Localization : public BuiltInLocalization<Image> {
public:
    // Gives the image the new sprite's size.
    bool ResetImageSize = false;

    void OnLocalize() override;

    COPIED_FIELDS(BuiltInLocalization<Image>, ResetImageSize)
};

// Beside a text, which it localises.
class Localization_View_Text : public Component {
public:
    std::string LocalizationKey;

    virtual void OnLocalize();

    COPIED_FIELDS(Component, LocalizationKey)

protected:
    void Start() override;
    void OnEnable() override { OnLocalize(); }
    void OnDestroy() override;

private:
    Ref<Text> m_text;
};

// Beside an image, which it localises when enabled.
class Localization_View_Image : public Component {
public:
    std::string LocalizationKey;
    bool ResetImageSize = false;

    virtual void OnLocalize();

    COPIED_FIELDS(Component, LocalizationKey, ResetImageSize)

protected:
    void Start() override;
    void OnEnable() override { OnLocalize(); }
    void OnDestroy() override;

private:
    Ref<Image> m_image;
};

template <class Element>
void SubscribeToLocalization(Element* element, void (Element::*onLocalize)()) {
    if (LocalizationMgr* manager = LocalizationMgr::Instance())
        manager->OnUpdateLocalization.Add(element, onLocalize);
}

}  // namespace bauble
