// Changes the scene's backdrop for the ring show, and blends the customers' backdrop from one picture to the
// next.
#pragma once

#include "platform/render/mesh_renderer.h"

namespace bauble {

class EnvironmentControl : public Component {
public:
    static constexpr const char* SHOW_BEGIN_EVENT = "ShowRingStepBegin";
    static constexpr const char* SHOW_END_EVENT = "ShowRingStepEnd";
    static constexpr const char* TEXTURE_ID_PROPERTY = "_MainTexId";
    static constexpr const char* LERP_RATIO_PROPERTY = "_LerpRatio";
    static constexpr float SWAP_DELAY = 0.1f;
    // Every so many levels the backdrop blends in, once the app has run for a while.
    static constexpr int BLEND_EVERY_LEVELS = 5;
    static constexpr double BLEND_AFTER_SECONDS = 10;
    static constexpr float BLEND_SECONDS = 1;

    Ref<MeshRenderer> backgroundPlane;
    Ref<MeshRenderer> backgroundPlane1;
    std::vector<Asset<Material>> materials;
    Asset<Material> showRingMaterial;
    Ref<Node> environment;
    Ref<Node> background;
    Ref<Node> backgroundStar;
    Color finalBackgroundColor;
    OptionalRef<Node> planeBg;
    float starY = 0;

    COPIED_FIELDS(Component, backgroundPlane, backgroundPlane1, materials, showRingMaterial, environment,
                  background, backgroundStar, finalBackgroundColor, planeBg, starY)

    void LerpCustomerBg(int texId);
    // Hide and show what the component's node holds.
    void OnShowCustomer();
    void OnHideCustomer();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void onShowRingStepBegin();
    void onShowRingStepEnd();
    void showChildren(bool shown);
};

}  // namespace bauble
