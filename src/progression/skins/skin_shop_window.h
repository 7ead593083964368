#pragma once

#include <vector>

#include "platform/base/curve.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "progression/skins/skin_item.h"
#include "shell/windows/ui_window.h"

namespace bauble {

class CustomerWindow;

// The tools' skins: a tab a tool, six cells a tab, and the picked skin turning above them as the steps will
// show it.
class SkinShopWindow : public UIWindow {
public:
    static constexpr const char* WINDOW_KEY = "SkinShop/SkinShopWindow.template";
    static constexpr const char* CELL_KEY = "SkinShop/SkinItem.template";
    static constexpr const char* MODEL_FOLDER = "SkinPrefabs/";
    static constexpr const char* RESET_KEY = "v0.1.9skin";
    static constexpr const char* MIN_SKIN_KEY = "minSkinValue";
    static constexpr int SKIN_COUNT = 6;
    // The lowest price recorded when none is left to pay.
    static constexpr int NO_PRICE = 3000;
    // About 115 degrees a second.
    static constexpr float TURN_RADIANS_PER_SECOND = 2;

    std::vector<Ref<Button>> titleButtons;
    std::vector<Ref<Node>> contents;
    std::vector<GameItemType> itemTypes;
    Ref<ParticleSystem> showParticle;
    Curve curve;
    Vec3 buttonVector{-300, -222, 0};
    // Shows what the preview camera sees.
    Ref<RawImage> preview;

    COPIED_FIELDS(UIWindow, titleButtons, contents, itemTypes, showParticle, curve, buttonVector, preview)

    OptionalRef<Node> currentShowModel;
    OptionalRef<CanvasGroup> canvasGroup;
    OptionalRef<CustomerWindow> m_uiPanel;

    // Whether some skin is not owned yet and the balance covers its listed price.
    static bool HaveEnoughCoinToUpgrade();

    void OnBack();
    void OpenContent(int value, bool butttonEffect);
    void ShowModel(const std::string& _value, bool isShowParticle);
    void UpdateRedDot();
    void UpdateMinSkinValue();
    void SetUIpanel(Ref<CustomerWindow> panel) { m_uiPanel = panel; }

    // How a cell's picture sees the tool's model.
    static Vec3 IconAngles(std::string_view toolWord);
    // How far the preview's camera stands from the middle of a model of that size, so that all of it stays in
    // the picture as it turns, and its longest reach nearly fills the picture's width.
    static float PreviewDistance(Vec3 size);
    // The words of the tools whose models there are, in the order of the tabs.
    static std::vector<std::string> ToolWords();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Update() override;
    void bounce(Ref<Node> button);
    // Draws the pictures of a tab's cells that have none yet.
    void showIcons(int tab);
    void clearPreview();
    Ref<Camera> AddCamera();
    // One coin counter shows at a time: the window's own once it stands open, else the customer window's.
    void showOwnCounter(bool own);

    std::vector<std::vector<Ref<SkinItem>>> cells;
    OptionalRef<Node> stage;
    OptionalRef<Camera> stageCamera;
};

}  // namespace bauble
