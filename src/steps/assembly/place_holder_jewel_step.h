#pragma once

#include "steps/assembly/place_holder_jewel_window.h"
#include "steps/assembly/tray_item.h"
#include "steps/framework/abstract_step.h"
#include "steps/items/item_lists.h"

namespace bauble {

// The ring's finish from two menus: a holder on top of the ring, in a metal, and a gem in it, in a colour.
// A drag that begins off the menus turns the ring. The holder and the gem stay on the ring.
class PlaceHolderJewelStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "PlaceHolderJewelStep";
    static constexpr float HAND_OVER_SECONDS = 0.7f;
    // The ring is in its slot by then.
    static constexpr float PREPARE_DELAY = 0.8f;
    // How far the holder sinks into the band, so that it sits on it rather than touching it at one point.
    static constexpr float SEAT_DEPTH = 0.001f;

    Ref<Node> targetSlot;
    Asset<PedestalConfig> holderConfig;
    Asset<MaterialConfig> holderMaterilConfig;
    Asset<JewelConfig> jewelConfig;
    Asset<MaterialConfig> jewelMaterialConfig;
    // Degrees for each unit of "Mouse X"; the rotation buttons turn it this many degrees a second.
    float rotationSpeed = 10;

    COPIED_FIELDS(AbstractStep, targetSlot, holderConfig, holderMaterilConfig, jewelConfig,
                  jewelMaterialConfig, rotationSpeed, selectedPedestal, selectedJewel)

    EStep StepType() const override { return EStep::PlaceHolderJewel; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 1; }
    Routine StartStep() override;

    Ref<Pedestal> SelectedPedestal() const { return selectedPedestal; }
    Ref<Jewel> SelectedJewel() const { return selectedJewel; }
    // Empty until a colour is picked.
    Asset<Material> SelectedHolderMaterial() const { return selectedHolderMaterial; }
    Asset<Material> SelectedJewelMaterial() const { return selectedJewelMaterial; }
    // In the ring's space.
    Vec3 PedestalFinalPosition() const { return pedestalFinalPosition; }

    void onHolderSelected(int id);
    void onHolderColorSelected(int id);
    void onJewelSelected(int id);
    void onJewelColorSelected(int id);
    // For the rotation buttons: 1 turns one way, -1 the other.
    void onRotation(float direction);

protected:
    Ref<Node> GetTargetSlot() const override { return targetSlot; }
    // A spoon ring's mesh also turns over, so that its band's top is up.
    void OnTargetChanged(Ref<Node> target, float time) override;
    void Update() override;

private:
    void updateDoneButton();

    Vec3 pedestalFinalPosition{};
    Ref<PlaceHolderJewelWindow> placeHolderJewelWindow;
    OptionalRef<Pedestal> selectedPedestal;
    OptionalRef<Jewel> selectedJewel;
    OptionalAsset<Material> selectedHolderMaterial;
    OptionalAsset<Material> selectedJewelMaterial;
    bool isStarted = false;
    OptionalRef<Node> target;
    bool canRotate = false;
};

}  // namespace bauble
