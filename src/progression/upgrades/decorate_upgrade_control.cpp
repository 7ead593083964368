/*
 * Runs the upgrade screen, from the flight of the shop's camera to its view and back again. Start
 * opens the screen at once and records the camera's pose; the back button flies to that pose and
 * then destroys the screen. In between, a purchase refreshes the shop and may turn the view to a
 * new item, and drags turn it by hand. Both work through m_offset, the angle in degrees from the
 * resting view, which Update applies each frame while m_Cameraroate is set.
 */
#include "progression/upgrades/decorate_upgrade_control.h"

#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/tweens/tween.h"
#include "progression/customers/customer_window.h"
#include "progression/customers/customers_manager.h"
#include "shell/effects/splash_white.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

constexpr float NEAR_DAMPING = 0.01f;
constexpr float FAR_DAMPING = 0.001f;
constexpr float LOOK_LERP = 0.2f;
constexpr float GLIDE_LERP = 0.1f;
constexpr float SPRING_LERP = 0.05f;
constexpr float SAME_OFFSET = 0.01f;
constexpr float LAYOUT_WIDTH = 1080;

Ref<CustomerWindow> Counter() {
    const Ref<UIManager> windows = UIManager::Instance();
    return windows ? windows->GetMainWindow().As<CustomerWindow>() : nullptr;
}

// Into -180..180, so that the view turns the short way.
float WrapDegrees(float degrees) { return degrees - 360 * std::round(degrees / 360); }

}  // namespace

// One affordable line is enough. A line at the top level has no row and is skipped, as is one
// whose day has not come: at wall level 4 on day 4, 160 coins suffice.
bool DecorateUpgradeControl::HaveEnoughCoinToUpgrade() {
    const DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    for (UpgradeType type : m_upgradeTypes) {
        const DecorateUpgradeData* row =
            DecorateUpgradeConfig::GetDecorateUpgradeData(save.GetDecorationLevel(type));
        if (!row || row->UnlockDay > save.GetLevel()) continue;
        if (save.GetCoinCount() >= DecorateUpgradeItem::Cost(type, *row)) return true;
    }
    return false;
}

// Asking has an effect: a yes records the day, which holds the next one off until AUTO_OPEN_GAP
// days later. Call it only where the screen will then be opened.
bool DecorateUpgradeControl::HaveAutoCreateUpgradeUI() {
    DecorateUpgradeSave& save = DecorateUpgradeSave::GetInstance();
    const int day = save.GetLevel();
    const bool due = day == FIRST_AUTO_OPEN_DAY ||
                     (day > FIRST_AUTO_OPEN_DAY && day >= save.LastAutoOpenUILevel() + AUTO_OPEN_GAP);
    if (due) save.SetLastAutoOpenUILevel(day);
    return due;
}

Ref<BuildAppearControl> DecorateUpgradeControl::BuildAppear() {
    if (!buildAppear) buildAppear = Scenes::Find<BuildAppearControl>(Search::All);
    return buildAppear;
}

void DecorateUpgradeControl::Start() {
    for (Ref<DecorateUpgradeItem> item : m_upgradeItems)
        item->OnUpgradeShop.Add(this, &DecorateUpgradeControl::OnUpgradeShop);
    m_backButton->onClick.Add(this, &DecorateUpgradeControl::OnBackButtonClick);
    m_dragPanel->DragEvent.Add(this, &DecorateUpgradeControl::OnDragPanel);
    OnUpgradeButtonClick();
    if (BuildAppear()) BuildAppear()->Show();
    if (const Ref<CustomersManager> customers = CustomersManager::Instance()) customers->DisableEnvironment();
}

void DecorateUpgradeControl::OnDestroy() {
    for (Ref<DecorateUpgradeItem> item : m_upgradeItems) {
        if (item) item->OnUpgradeShop.Remove(this);
    }
    // Gone before its flight back ended, as when the counter was left at once: the view goes back all the
    // same.
    if (cameraShown && buildAppear) buildAppear->GetCamera()->node->SetActive(false);
}

void DecorateUpgradeControl::OnUpgradeButtonClick() {
    const Ref<BuildAppearControl> shop = BuildAppear();
    if (!shop) return;
    const Ref<Camera> camera = shop->GetCamera();
    m_mainCamera = camera;
    // The pose and the field of view must be recorded before the flight moves the camera, for they
    // are where the way back ends.
    shop->GetOrigns()->SetPosition(camera->node->Position());
    shop->GetOrigns()->SetRotation(camera->node->Rotation());
    m_recordView = camera->fieldOfView;
    ShowPanel();
    camera->node->SetActive(true);
    cameraShown = true;
    const Ref<Camera> target = shop->GetCamera_RefreshTarget();
    // Turning by hand starts only on arrival; before that, Update would overwrite the rotation of
    // the flight.
    DoCameraAnim(target->node, target->fieldOfView, FLIGHT_SECONDS, [this] { m_Cameraroate = true; });
}

void DecorateUpgradeControl::ShowPanel() {
    if (const Ref<CustomerWindow> counter = Counter()) counter->Hide();
    refreshRows();
    flash();
    // With a zero offset, the first Update sets the very rotation at which the flight ended, so
    // the view does not jump.
    m_offset = m_moveDeltaX = m_targetOffset = 0;
    m_inDrag = m_lookObject = false;
}

void DecorateUpgradeControl::HidePanel() {
    m_Root->SetActive(false);
    if (const Ref<CustomerWindow> counter = Counter()) counter->Show();
    flash();
}

void DecorateUpgradeControl::flash() {
    if (const Ref<SplashWhite> splash = SplashWhite::Creat()) splash->ShowSplashWhite();
}

void DecorateUpgradeControl::refreshRows() {
    for (Ref<DecorateUpgradeItem> item : m_upgradeItems) item->Refresh();
}

void DecorateUpgradeControl::OnBackButtonClick() {
    HidePanel();
    // Stops Update from working against the flight back.
    m_Cameraroate = false;
    const Ref<BuildAppearControl> shop = BuildAppear();
    if (shop) {
        const Ref<Camera> camera = shop->GetCamera();
        // The flight has to start before m_mainCamera is cleared below, as DoCameraAnim would
        // otherwise move the main camera. The screen may be gone when it ends, so the callback
        // holds references that it can test and switches the camera off first.
        DoCameraAnim(shop->GetOrigns(), m_recordView, FLIGHT_SECONDS, [self = Ref(this), camera] {
            if (camera) camera->node->SetActive(false);
            if (!self) return;
            // Tells OnDestroy that the view has already been given back.
            self->cameraShown = false;
            self->buildAppear = nullptr;
            self->node->Destroy();
        });
    }
    m_mainCamera = nullptr;
    if (const Ref<CustomersManager> customers = CustomersManager::Instance()) {
        customers->EnableEnvironment();
        customers->PlayCustomerIdle();
    }
}

// Position, rotation and field of view run for the same time, so the end of the rotation stands
// for the end of all three. Without a camera nothing moves and the callback is not called.
void DecorateUpgradeControl::DoCameraAnim(Ref<Node> pTargetPos, float pTargetView, float pAnimTime,
                                          std::function<void()> pOverCallBack) {
    Ref<Camera> camera = m_mainCamera ? Ref<Camera>(m_mainCamera) : Camera::Main();
    if (!camera) return;
    Tween::Move(camera->node, pTargetPos->Position(), pAnimTime);
    Tween::Rotate(camera->node, pTargetPos->EulerAngles(), pAnimTime).OnComplete(std::move(pOverCallBack));
    Tween::Value(camera->node, camera->fieldOfView, pTargetView, pAnimTime,
                 [camera](float view) { camera->fieldOfView = view; });
}

// Wall and floor keep their old look until the delay is over. The interior is refreshed at once,
// because the view needs the item to turn to; only the item's entrance waits. The rows show the
// new level immediately in either case.
void DecorateUpgradeControl::OnUpgradeShop(UpgradeType type) {
    const Ref<BuildAppearControl> shop = BuildAppear();
    if (shop && type != UpgradeType::Interior) {
        Tween::DelayedCall(node, EFFECT_DELAY, [shop, type] {
            Ref<DecorationCell> none;
            if (shop) shop->Refresh(type, none);
        });
    } else if (shop) {
        Ref<DecorationCell> target;
        shop->Refresh(UpgradeType::Interior, target);
        if (target) {
            m_lookObject = true;
            // An item further round than MaxOffset turns the view just to the limit.
            m_targetOffset = std::clamp(CalculateTargetOffset(target->node), -MaxOffset, MaxOffset);
            // Bound to the item, which outlives this screen.
            Tween::DelayedCall(target->node, EFFECT_DELAY, [target] { target->PlayEffect(); });
        }
    }
    refreshRows();
}

// Measured from the resting view and not from where the player has turned, as m_offset is too.
// With the view at 350 degrees and the item at 10, the difference of -340 wraps to 20.
float DecorateUpgradeControl::CalculateTargetOffset(Ref<Node> pTarget) const {
    const Ref<Node> view = buildAppear->GetCamera_RefreshTarget()->node;
    const float present = view->EulerAngles().y;
    const float aimed = EulerAngles(LookRotation(pTarget->Position() - view->Position(), UP)).y;
    return WrapDegrees(aimed - present);
}

// State 0 begins a drag, 1 moves it and 2 ends it. The last movement is kept at the end, and
// Update lets the view glide on with it. On a screen 2160 wide, 10 pixels count as 5 units.
void DecorateUpgradeControl::OnDragPanel(int pState, const PointerEvent& pPoint) {
    if (pState == 0) m_inDrag = true;
    // In units of the interface's 1080 across, so that a swipe turns the view as far on any screen.
    if (pState == 1) m_moveDeltaX = pPoint.delta.x * LAYOUT_WIDTH / Screen::Size().x;
    if (pState == 2) m_inDrag = false;
}

void DecorateUpgradeControl::Update() {
    if (!m_Cameraroate) return;
    // Beyond the limit a drag turns the view a tenth as far: 10 units make 0.01 degrees instead of
    // 0.1.
    const float damping = std::abs(m_offset) < MaxOffset ? NEAR_DAMPING : FAR_DAMPING;
    // Turning to a new item goes before a drag, which moves the view again only once the turn is
    // over.
    if (m_lookObject) {
        m_offset = Lerp(m_offset, m_targetOffset, LOOK_LERP);
        // Each step covers a fifth of what is left, as 0, 4, 7.2 and 9.76 on the way to 20, so the
        // target is only neared and a tolerance has to end the turn.
        if (std::abs(m_offset - m_targetOffset) < SAME_OFFSET) m_lookObject = false;
    } else if (m_inDrag) {
        m_offset -= m_moveDeltaX * damping;
    } else if (std::abs(m_offset) < MaxOffset) {
        // After release the movement loses a tenth each frame, 10 becoming 9 and then 8.1, until
        // the view rests.
        m_moveDeltaX = Lerp(m_moveDeltaX, 0.f, GLIDE_LERP);
        m_offset -= m_moveDeltaX * damping;
    } else {
        // Let go at or past the limit, the view eases back to the limit on its own side.
        m_offset = Lerp(m_offset, (m_offset > 0 ? 1.f : -1.f) * MaxOffset, SPRING_LERP);
    }
    if (m_mainCamera && buildAppear) {
        // Built anew from the resting view each frame, so the offset does not add up over time.
        m_mainCamera->node->SetRotation(buildAppear->GetCamera_RefreshTarget()->node->Rotation() *
                                        Euler(0, m_offset, 0));
    }
}

}  // namespace bauble
