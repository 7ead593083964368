// The end of every level: a photo of the jewel alone for the album, and the result window.
#pragma once

#include "platform/render/camera.h"
#include "progression/unlocks/final_objective_type.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class TakePhotoWindow;

class TakePhotoStep : public AbstractStep {
public:
    static constexpr const char* TEMPLATE_KEY = "TakePhotoStep";
    static constexpr const char* WINDOW_KEY = "UI_TakePhotoWindow";
    // The album photo's side, in pixels.
    static constexpr int PHOTO_SIZE = 512;
    // A necklace is framed this far above its packing point.
    static constexpr float NECKLACE_FOCUS_RISE = 0.04f;
    // From the flag on, the window goes after this long.
    static constexpr float CLOSE_DELAY = 0.1f;
    // Pink, though the photo's own ground stays clear.
    static inline const Color BACKGROUND = Color::Hex(0xFFB5D0);
    static constexpr const char* HAND_OVER_FAILED = "复制珠宝出现异常：";

    Ref<Node> targetParent;
    // Inactive and disabled but while it takes the photo.
    Ref<Camera> cam;
    // By the jewel: a ring, a ring packed, a necklace, a necklace packed.
    std::vector<float> FieldOfViews;
    bool hasPacking = false;
    // The level's score, 0 to 2.
    int gameScore = 0;
    FinalObjectiveType jewelType = FinalObjectiveType::Necklace;
    // The album photo, once taken.
    OptionalAsset<Texture> screenShot;
    Vec3 camFocus{};

    COPIED_FIELDS(AbstractStep, targetParent, cam, FieldOfViews, hasPacking, gameScore, jewelType)

    EStep StepType() const override { return EStep::TakePhoto; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Ref<Node> Target() const override { return target; }
    float Score() const override { return 0; }
    void SetGameScore(int value) { gameScore = value; }
    void SetJewelType(FinalObjectiveType value) { jewelType = value; }
    Routine StartStep() override;

protected:
    Ref<Node> GetTargetSlot() const override { return nullptr; }

private:
    void InitCamParams();
    Routine capture();
    void savePhoto();
    // The window's callback: 1 after Next, 0 after Replay.
    void handOver(int flag);

    OptionalRef<Node> target;
    OptionalRef<TakePhotoWindow> window;
    bool hasTakePhoto = false;
};

}  // namespace bauble
