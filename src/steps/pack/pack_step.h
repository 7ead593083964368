// Packs the finished jewel in a gift box: the camera comes down and wider, the player picks a box and then
// its colour, confirms, and the camera goes back.
#pragma once

#include "platform/particles/particle_system.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "progression/unlocks/final_objective_type.h"
#include "steps/framework/abstract_step.h"
#include "steps/items/item_lists.h"
#include "steps/pack/jewel_color_picker.h"

namespace bauble {

class PackStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "PackStep";
    static constexpr const char* MINI_LEVEL = "Packing";
    static constexpr const char* NECKLACE_POINT = "NecklacePackingPoint";
    static constexpr const char* MISSING_COLOR = "找不到配置文件PackingColorConfig中指定ID";
    // The camera's way in and back.
    static constexpr float CAMERA_DROP = 0.088f;
    static constexpr float CAMERA_FIELD_OF_VIEW = 54;
    static constexpr float CAMERA_IN_SECONDS = 0.5f;
    static constexpr float CAMERA_OUT_SECONDS = 0.3f;
    static constexpr float END_SECONDS = 0.5f;
    // The pop of a box or the jewel.
    static constexpr float POP_SECONDS = 0.25f;
    static constexpr float POP_SCALE = 1.1f;
    static constexpr float SETTLE_SECONDS = 0.05f;

    Ref<Node> necklaceOnBox;
    Ref<Node> ringOnBox;
    Ref<ParticleSystem> particle;

    COPIED_FIELDS(AbstractStep, necklaceOnBox, ringOnBox, particle, jewelType)

    EStep StepType() const override { return EStep::Pack; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    void SetJewelType(FinalObjectiveType value) { jewelType = value; }
    FinalObjectiveType JewelType() const { return jewelType; }
    Routine StartStep() override;

    // The item kind of the boxes (or their colours) for a kind of jewel; None for any other kind.
    static GameItemType objectiveTypeToGameItemType(FinalObjectiveType objectiveType, bool boxOrColor);
    void LoadPackingConfig();
    void LoadPackBox();
    // Shows the box at this place in the set, and pops it and the jewel in; the box shown already stays.
    void SelectBox(int index);
    // Colours the shown box. Throws for a colour that the colour list lacks, and the box keeps its colour.
    void SelectBoxColor(int index);

    Ref<Node> PackingBox() const { return packingBox; }
    Ref<Node> LastShowBox() const { return lastShowBox; }
    int SelectedBoxId() const { return selectedBoxId; }
    Asset<PackingColorConfig> ColorList() const { return packColorConfig; }

protected:
    Ref<Node> GetTargetSlot() const override { return nullptr; }

private:
    // The part of the jewel that pops and that the particles play at: a necklace's packing point.
    Ref<Node> poppingJewel() const;
    void moveCameraIn();
    void moveCameraBack();
    static void Pop(Ref<Node> model, Vec3 scale);

    OptionalRef<Node> target;
    float score = 0;
    OptionalRef<Node> packingBox;
    OptionalAsset<PackingConfig> packConfig;
    OptionalAsset<HorizontalScrollMenuConfig> packMenuConfig;
    OptionalAsset<HorizontalScrollMenuConfig> packColorMenuConfig;
    OptionalAsset<PackingColorConfig> packColorConfig;
    FinalObjectiveType jewelType = FinalObjectiveType::Necklace;
    JewelColorPicker colorPicker;
    Vec3 jewelPrimScale = ONE;
    OptionalRef<Node> lastShowBox;
    int selectedBoxId = -1;
    // Where the main camera stood before it came in.
    Vec3 cameraStart;
    float fieldOfViewStart = 0;
};

}  // namespace bauble
