// Texts and pictures that show what their key stands for in the player's language. Each looks its key up as
// it comes alive and whenever it is enabled; an image takes the sprite whose key the text is. An empty key
// leaves the element as it is.
#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bauble {

// A text with the lookup built in.
class Text_Localization : public Text {
public:
    std::string LocalizationKey;

    virtual void OnLocalize();

    COPIED_FIELDS(Text, LocalizationKey)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// An image with the lookup built in.
class Image_Localization : public Image {
public:
    std::string LocalizationKey;
    // Gives the image the new sprite's size.
    bool ResetImageSize = false;

    virtual void OnLocalize();

    COPIED_FIELDS(Image, LocalizationKey, ResetImageSize)

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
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

}  // namespace bauble
