/*
 * Runs the packing mini level, in which the player chooses a box and its colour for the finished
 * jewel. `StartStep` is the whole sequence: it loads the configs and boxes, moves the camera in,
 * opens the window and sleeps until the player confirms. Meanwhile the window's callbacks drive
 * `SelectBox` and `SelectBoxColor`, which share the box last shown. The jewel's scale and the
 * camera's start are recorded on the way in, because the pops and the way back depend on them.
 */
#include "steps/pack/pack_step.h"

#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets.h"
#include "platform/tweens/tween.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/flow/game_manager.h"
#include "progression/hud/main_window.h"
#include "shell/utilities/game_util.h"
#include "shell/utilities/utils.h"
#include "shell/windows/ui_manager.h"
#include "steps/pack/pack_window2.h"

namespace bauble {
namespace {

const char* JewelName(FinalObjectiveType type) {
    switch (type) {
        case FinalObjectiveType::Ring: return "Ring";
        case FinalObjectiveType::Necklace: return "Necklace";
        case FinalObjectiveType::Earrings: return "Earrings";
    }
    return "";
}

}  // namespace

// True for `boxOrColor` asks for the box's item type, false for its colour's. Types other than
// ring and necklace have neither and give `None`.
GameItemType PackStep::objectiveTypeToGameItemType(FinalObjectiveType objectiveType, bool boxOrColor) {
    if (objectiveType == FinalObjectiveType::Necklace)
        return boxOrColor ? GameItemType::NecklaceBox : GameItemType::NecklaceBoxColor;
    if (objectiveType == FinalObjectiveType::Ring)
        return boxOrColor ? GameItemType::RingBox : GameItemType::RingBoxColor;
    return GameItemType::None;
}

void PackStep::LoadPackingConfig() {
    // The name is the prefix of all four keys, so a ring loads `RingPackConfig`,
    // `RingPackMenuConfig`, `RingPackColorConfig` and `RingPackColorMenuConfig`. Renaming such an
    // asset breaks the lookup.
    const std::string name = JewelName(jewelType);
    packConfig = GameUtil::LoadObjectByKey<PackingConfig>(name + "PackConfig");
    packMenuConfig = GameUtil::LoadObjectByKey<HorizontalScrollMenuConfig>(name + "PackMenuConfig");
    packColorConfig = GameUtil::LoadObjectByKey<PackingColorConfig>(name + "PackColorConfig");
    packColorMenuConfig = GameUtil::LoadObjectByKey<HorizontalScrollMenuConfig>(name + "PackColorMenuConfig");
}

void PackStep::LoadPackBox() {
    const char* key = jewelType == FinalObjectiveType::Ring       ? "PackingBox_Ring"
                      : jewelType == FinalObjectiveType::Necklace ? "PackingBox_Necklace"
                                                                  : "";
    packingBox = Instantiate(Assets::LoadTemplate(key), node);
    Utils::ResetTransform(packingBox);
}

// A necklace pops at a child point, other jewels as a whole. `StartStep` measures the scale on
// this same node, so measuring and popping must both go through here.
Ref<Node> PackStep::poppingJewel() const {
    const Ref<Node> jewel = target;
    return jewelType == FinalObjectiveType::Necklace ? jewel->Find(NECKLACE_POINT) : jewel;
}

void PackStep::Pop(Ref<Node> model, Vec3 scale) {
    // An earlier pop may still be running on the model and would fight over its scale, so it is
    // cancelled before the scale is set to zero.
    Tween::CancelAll(model);
    model->SetLocalScale(Vec3(0));
    Tween::Scale(model, scale * POP_SCALE, POP_SECONDS).SetEase(Ease::InOutSine);
    // The wait is twice the growing time, so the model stays at its enlarged size for as long as
    // it took to grow, then settles. The model may be gone by then, hence the test.
    Tween::DelayedCall(model, POP_SECONDS * 2, [model, scale] {
        if (model) Tween::Scale(model, scale, SETTLE_SECONDS).SetEase(Ease::InOutSine);
    });
}

void PackStep::SelectBox(int index) {
    // Choosing the box already shown does nothing, so its pop isn't replayed.
    if (index == selectedBoxId) return;
    selectedBoxId = index;
    if (lastShowBox) {
        // The inner node is the one that `Pop` animates, so each box needs a first child that has
        // a child of its own. On the first choice there is no earlier box to hide.
        Tween::CancelAll(lastShowBox->Child(0)->Child(0));
        lastShowBox->SetActive(false);
    }
    const Ref<Node> box = packingBox->Child(index);
    box->SetActive(true);
    Pop(box->Child(0)->Child(0), ONE);
    lastShowBox = box;
    // The recorded scale is used, not the current one: a quick second choice can find the jewel in
    // mid-pop, at zero or enlarged.
    Pop(poppingJewel(), jewelPrimScale);
}

void PackStep::SelectBoxColor(int index) {
    // The config only decides whether the id exists, and an unknown one throws before anything
    // changes. The colour itself comes from the picker's table of 12, so an id of 12 that the
    // config knows gets the picker's fallback.
    if (!packColorConfig->GetItemById(index)) throw std::runtime_error(MISSING_COLOR + std::to_string(index));
    // The colour goes on the box shown last, so a box must have been selected before.
    const Ref<MeshRenderer> paper = lastShowBox->GetInChildren<MeshRenderer>();
    paper->OwnMaterial(0)->SetColor("_Color", colorPicker.GetColors(index));
    particle->node->SetActive(true);
    particle->Play();
}

void PackStep::moveCameraIn() {
    const Ref<Camera> main = Camera::Main();
    // `moveCameraBack` returns to these two values, so they must be taken before the tween moves
    // the camera.
    cameraStart = main->node->Position();
    fieldOfViewStart = main->fieldOfView;
    const Vec3 from = cameraStart, to = cameraStart - UP * CAMERA_DROP;
    const float fromView = fieldOfViewStart;
    Tween::Value(main->node, 0, 1, CAMERA_IN_SECONDS, [main, from, to, fromView](float r) {
        main->node->SetPosition(Lerp(from, to, glm::clamp(r, 0.f, 1.f)));
        main->fieldOfView = Lerp(fromView, CAMERA_FIELD_OF_VIEW, r);
    });
}

void PackStep::moveCameraBack() {
    const Ref<Camera> main = Camera::Main();
    // Starting from where the camera is now avoids a jump in position if the way in hasn't
    // finished.
    const Vec3 from = main->node->Position(), to = cameraStart;
    const float toView = fieldOfViewStart;
    Tween::Value(main->node, 0, 1, CAMERA_OUT_SECONDS, [main, from, to, toView](float r) {
        main->node->SetPosition(Lerp(from, to, glm::clamp(r, 0.f, 1.f)));
        main->fieldOfView = Lerp(CAMERA_FIELD_OF_VIEW, toView, r);
    });
}

Routine PackStep::StartStep() {
    const Ref<PackStep> self = this;
    SendEventManager::Instance().MiniLevelStarted(MINI_LEVEL, true);
    LoadPackingConfig();
    LoadPackBox();
    // Hiding all boxes first lets `SelectBox` hide only the previous one and still leave a single
    // box visible.
    for (Ref<Node> box : packingBox->Children()) box->SetActive(false);
    colorPicker = JewelColorPicker();
    colorPicker.Init();
    const Ref<Node> jewel = poppingJewel();
    // Must be read before the first pop, which sets the scale to zero.
    jewelPrimScale = jewel->LocalScale();
    particle->node->SetPosition(jewel->Position());
    co_await NextFrame();

    // The jewel changes parent but keeps its place in the world, so it doesn't jump.
    self->target->SetParent(
        self->jewelType == FinalObjectiveType::Necklace ? self->necklaceOnBox : self->ringOnBox, Keep::World);
    self->moveCameraIn();
    const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    hud->HideTopUI();
    const Ref<PackWindow2> window = hud->LoadWindow<PackWindow2>(PackWindow2::TEMPLATE_KEY);
    window->Init(self->packMenuConfig, self->packColorMenuConfig, self->packColorConfig, self->colorPicker);
    const GameItemType boxes = objectiveTypeToGameItemType(self->jewelType, true);
    const GameItemType colors = objectiveTypeToGameItemType(self->jewelType, false);
    window->SelectBoxCallback([self, boxes](int id, const std::string&) {
        GameManager::Instance()->GameState().SetGameItemNotNew(boxes, id);
        // The window can call back after the step is gone, so the reference is tested. The item is
        // marked as no longer new either way.
        if (self) self->SelectBox(id);
    });
    window->SelectColorCallback([self, colors](int id, const std::string&) {
        GameManager::Instance()->GameState().SetGameItemNotNew(colors, id);
        if (self) self->SelectBoxColor(id);
    });
    Flag confirmed;
    window->SetCompleteCallback(confirmed.Setter());
    // The routine rests here until the window sets the flag; box and colour choices arrive through
    // the callbacks in the meantime.
    co_await confirmed;

    self->moveCameraBack();
    // Completion is reported only after this pause, which gives the camera time to move back.
    co_await WaitSeconds(END_SECONDS);
    SendEventManager::Instance().MiniLevelCompleted(MINI_LEVEL);
}

}  // namespace bauble
