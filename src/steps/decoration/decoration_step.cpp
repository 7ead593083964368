/*
 * Runs the step as one routine that opens the window, hands its handle to PartControl and sleeps
 * until Done. Meanwhile menu picks arrive through a callback and start a routine of their own that
 * makes the charm, while Update() turns the ring. PartControl's selected charm is the shared
 * state: while there is one, no charm is made and the ring stays still.
 */
#include "steps/decoration/decoration_step.h"

#include <fmt/format.h>

#include "platform/input/input.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/flow/game_manager.h"
#include "shell/windows/ui_manager.h"
#include "shell/windows/ui_utils.h"
#include "steps/decoration/part_control.h"
#include "steps/framework/menu_model_icons.h"

namespace bauble {
namespace {

constexpr char EVENT_NAME[] = "Decoration";

}  // namespace

Routine DecorationStep::StartStep() {
    SendEventManager::Instance().MiniLevelStarted(EVENT_NAME, true);
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    const Ref<DecorationWiindow> window = mainWindow->LoadWindow<DecorationWiindow>("UI_DecorationWiindow");
    decorationWiindow = window;
    window->setDecorationStep(this);
    window->SetMenuConfig(menuConfig);
    ShowModelIcons(window->GetMenu(), window->iconModelAngles);
    window->ShowDoneButton(true);
    window->ShowMenu(true);
    window->ShowClickMenuTip(true, "");
    showPinch = true;
    window->SetMenuSelectedAction([this](int id) { onMenuSelected(id); });

    // A PartControl must be awake by now and the window loaded, as the handle comes from it.
    PartControl::Instance->GetUI(window->partControlUI);
    OnTargetChanged(target, HAND_OVER_SECONDS);
    Flag done;
    window->SetDoneButtonClickAction(done.Setter());
    co_await done;

    // The handle goes with the window; nothing stays selected.
    if (PartControl::Instance) PartControl::Instance->Deselect();
    window->Destroy();
    SendEventManager::Instance().MiniLevelCompleted(EVENT_NAME);
}

void DecorationStep::onMenuSelected(int id) {
    StartRoutine(CreatPart(id));
    decorationWiindow->ShowClickMenuTip(false, "");
    if (showPinch) {
        showPinch = false;
        decorationWiindow->ShowPinch(true);
    }
    GameManager::Instance()->GameState().SetGameItemNotNew(GameItemType::Decoration, id);
}

Routine DecorationStep::CreatPart(int id) {
    if (PartControl::Instance && PartControl::Instance->CurrentPart()) co_return;
    const Ref<Node> asset = Assets::LoadTemplate(fmt::format("part{}", id));
    co_await NextFrame();
    // The wait lets two quick picks both pass the first test. The first to resume selects its
    // charm at once, so this second test stops the other.
    if (!asset || !PartControl::Instance || PartControl::Instance->CurrentPart()) co_return;
    const Ref<Node> part = Instantiate(asset, objectiveWrap);
    part->SetLocalPosition(partStartPosition);
    part->SetActive(true);
    PartControl::Instance->CreatPart(part);
}

void DecorationStep::Update() {
    if (Input::PointerPressed()) {
        if (decorationWiindow && decorationWiindow->pinch) decorationWiindow->ShowPinch(false);
        // This frame only arms the turn. By the next one PartControl has handled the press too, so
        // a press that selects a charm doesn't turn the ring.
        if (!UIUtils::IsPointerOverUIObject(Input::PointerPosition())) canRotate = true;
    } else if (Input::PointerReleased()) {
        canRotate = false;
    } else if (canRotate && target && PartControl::Instance && !PartControl::Instance->CurrentPart()) {
        // A Mouse X of 2 turns the ring by -10 degrees about x.
        target->Rotate({-TURN_SPEED * Input::MouseX(), 0, 0});
    }
}

}  // namespace bauble
