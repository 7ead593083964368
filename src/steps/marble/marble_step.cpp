/*
 * Plays the marble step as one coroutine: pouring until Done, stirring until Done, then the dip
 * and the follow-up step. The stages themselves run in the tank's controllers; this code requests
 * them in order, listens to their static events and drives the window's hints from what the player
 * does. The pattern arrives by event during the dip's wait, so the subscriptions must outlast that
 * wait.
 */
#include "steps/marble/marble_step.h"

#include "platform/render/graphics.h"
#include "platform/sdk/sdk.h"
#include "platform/tweens/tween.h"
#include "shell/windows/ui_manager.h"
#include "steps/framework/objectives.h"
#include "steps/marble/pouring_controller.h"
#include "steps/marble/stiring_controller.h"

namespace bauble {
namespace {

constexpr float MOVE_SECONDS = 1;
constexpr int INTERSTITIAL_EVERY = 3;
constexpr int HINT_SWITCHES = 4;
constexpr float DIP_WAIT = 5;
constexpr float HIDE_TANK_DELAY = 1;
// The hints that follow a drop and a change of colour.
constexpr int AFTER_DROPLET = 1;
constexpr int AFTER_COLOR_CHANGE = 2;

}  // namespace

void MarbleStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, MOVE_SECONDS);
}

// Maps x and z so that the middle of the model falls on the middle of the picture: with a UVWidth
// of 0.8, x = -0.4 gives 0, x = 0 gives 0.5 and x = 0.4 gives 1. Vertices further out get
// coordinates outside 0..1.
void MarbleStep::CalcUV2() {
    const Ref<MeshRenderer> renderer = target->Get<BaseObjective>()->Model()->GetInChildren<MeshRenderer>();
    MeshData& data = renderer->OwnMesh()->Edit();
    data.uv2.resize(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3& vertex = data.vertices[i];
        data.uv2[i] = {vertex.x / UVWidth + 0.5f, vertex.z / UVWidth + 0.5f};
    }
}

Routine MarbleStep::StartStep() {
    objectiveDipping->SetTarget(target);
    CalcUV2();
    // Subscribed before Pouring is requested, because onStepStart has to hear that stage begin in
    // order to listen for colour changes.
    MarblePaintingController::RequestTextureApply.Add(this, &MarbleStep::onApplyTexture);
    MarblePaintingController::StepStarted.Add(this, &MarbleStep::onStepStart);
    PouringController::RequestDroplet.Add(this, &MarbleStep::onRequestDroplet);
    StiringController::StiringStarted.Add(this, &MarbleStep::onStiringStarted);

    Flag pouringDone;
    mainWindow = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    marbleWindow = mainWindow->LoadWindow<MarblePaintingWindow>("UI_MarblePaintingWindow");
    marbleWindow->SetMenuConfig(pouringMenuConfig);
    marbleWindow->ShowMenu(true, "CHOOSE A COLOR");
    marbleWindow->SetMenuSelectedAction([this](int id) { onPouringColorButtonClicked(id); });
    marbleWindow->SetCurrentMenuItem(0);
    marbleWindow->SetDoneButtonClickAction(pouringDone.Setter());
    marbleWindow->ShowClickMenuTip(true, "");
    marblePaintingController->DoStepRequested(MarblePaintingSubState::Pouring);
    co_await pouringDone;

    marbleWindow->ShowTapTip(false, "", false);
    marbleWindow->ShowClickMenuTip(false, "");
    marbleWindow->ShowMenu(false);
    Flag stiringDone;
    // Done now sets the second flag; the first has already been used up.
    marbleWindow->SetDoneButtonClickAction(stiringDone.Setter());
    marblePaintingController->DoStepRequested(MarblePaintingSubState::Stiring);
    const Ref<MainWindow> hud = mainWindow;
    Tween::DelayedCall(node, 0.1f, [hud] {
        if (hud) hud->ShowSlideGesture(true, "SWIPE TO STIR");
    });
    co_await stiringDone;

    mainWindow->ShowSlideGesture(false, "");
    marbleWindow->ShowDoneButton(false);
    marblePaintingController->DoStepRequested(MarblePaintingSubState::Dipping);
    // The falling drops take the last colour poured, not one merely chosen afterwards. If nothing
    // was poured, they keep their own colour.
    if (lastPouringColor) objectiveDipping->SetWaterDropColor(lastPouringColor->paintColor);
    objectiveDipping->StartRoutine(objectiveDipping->StartDip());
    // StartDip runs alongside and is not awaited. This wait has to cover its 3.4 s as well as the
    // dip's timeline, 4 s by default, or the window goes and the next step starts in the middle of
    // the dip.
    co_await WaitSeconds(DIP_WAIT);

    marbleWindow->Destroy();
    if (nextStep) {
        const Ref<Node> tank = opaqueObjectContainer;
        Tween::DelayedCall(tank, HIDE_TANK_DELAY, [tank] { tank->SetActive(false); });
        const Ref<AbstractStep> next = nextStep;
        next->node->SetActive(true);
        next->SetTarget(target);
        // The follow-up step runs to its end inside this routine, so the subscriptions are dropped
        // only after it.
        co_await StartRoutine(next->StartStep());
        next->node->SetActive(false);
    }
    unsubscribe();
}

// The events are static and shared by all marble steps, so a finished step that stayed subscribed
// would answer to the next one's signals. PouringColorChanged was added in onStepStart, not in
// StartStep.
void MarbleStep::unsubscribe() {
    MarblePaintingController::RequestTextureApply.Remove(this);
    MarblePaintingController::StepStarted.Remove(this);
    PouringController::RequestDroplet.Remove(this);
    StiringController::StiringStarted.Remove(this);
    PouringController::PouringColorChanged.Remove(this);
}

void MarbleStep::onStepStart(MarblePaintingSubState state) {
    Log::Info("{}", SubStateName(state));
    if (state == MarblePaintingSubState::Pouring) {
        PouringController::PouringColorChanged.Add(this, &MarbleStep::onPouringColorChanged);
    }
}

void MarbleStep::onRequestDroplet() {
    Log::Info("request droplet");
    lastPouringColor = currentColor;
    switchTap(AFTER_DROPLET);
    // The count is tested before it grows, so Done appears with the third drop.
    if (requestDropletCount > 1) marbleWindow->ShowDoneButton(true);
    ++requestDropletCount;
}

void MarbleStep::onPouringColorChanged(Asset<PouringColorConfig> color) {
    Log::Info("color changed");
    currentColor = color;
    switchTap(AFTER_COLOR_CHANGE);
}

void MarbleStep::onStiringStarted() { mainWindow->ShowSlideGesture(false, ""); }

void MarbleStep::onPouringColorButtonClicked(int id) {
    // The count holds the earlier clicks: the first three change colour directly, and the fourth,
    // seventh and so on show an interstitial first. The colour then changes in its callback, by
    // which time the step may be gone.
    if (colorButtonClickCount > 0 && colorButtonClickCount % INTERSTITIAL_EVERY == 0) {
        const Ref<MarbleStep> self = this;
        Sdk::Get().ShowInterstitial("ColorChange", [self, id] {
            if (self) self->changeColor(id);
        });
    } else {
        changeColor(id);
    }
    ++colorButtonClickCount;
}

void MarbleStep::changeColor(int id) {
    // The id indexes the colours directly, and at() throws for an id without one.
    currentColor = pouringConfig->colors.at(id);
    marblePaintingController->OnPouringColorChanged(currentColor);
}

// Alternates two hints: after a colour change, tap the water; after a drop, choose a colour.
// Repeats of the same action change nothing. Five switches are allowed, as the count is compared
// before it grows; the next one hides both hints.
void MarbleStep::switchTap(int index) {
    if (index == currentTapIndex) return;
    if (tapSwitchCount > HINT_SWITCHES) {
        marbleWindow->ShowTapTip(false, "", false);
        marbleWindow->ShowClickMenuTip(false, "");
        return;
    }
    currentTapIndex = index;
    ++tapSwitchCount;
    Log::Info("hint switches {}", tapSwitchCount);
    const Ref<MarblePaintingWindow> window = marbleWindow;
    if (index == AFTER_COLOR_CHANGE) {
        window->ShowClickMenuTip(false, "");
        // The window is destroyed after the dip, perhaps before a delayed hint fires, hence the
        // check inside the callback.
        Tween::DelayedCall(node, 0.5f, [window] {
            if (window) window->ShowTapTip(true, "", false);
        });
    } else if (index == AFTER_DROPLET) {
        window->ShowTapTip(false, "", false);
        Tween::DelayedCall(node, 1, [window] {
            if (window) window->ShowClickMenuTip(true, "");
        });
    }
}

void MarbleStep::onApplyTexture(Asset<Texture> picture) {
    blurRT = MakeAsset<Texture>(picture->Width(), picture->Height());
    blurRT->Fill(CLEAR);
    Graphics::Blit(*picture, *blurRT, *blurMaterial);
    const Ref<MeshRenderer> renderer = target->Get<BaseObjective>()->Model()->GetInChildren<MeshRenderer>();
    const Asset<Material> marble = MakeAsset<Material>(*marbleMaterial);
    marble->SetMainTexture(picture);
    marble->SetTexture("_BlurTex", blurRT);
    const Asset<Material> base = renderer->materials.at(0);
    if (base->HasProperty("_DetailNormalMap")) {
        marble->SetTexture("_DetailNormalMap", base->GetTexture("_DetailNormalMap"));
    }
    marble->SetVector("_DetailAlbedoMap_ST", base->GetVector("_DetailAlbedoMap_ST"));
    // The pattern lies in slot 1 over the base material in slot 0. The list only ever grows here,
    // so further slots survive, and a second pattern replaces the first.
    if (renderer->materials.size() < 2) renderer->materials.resize(2);
    renderer->materials[1] = marble;
}

}  // namespace bauble
