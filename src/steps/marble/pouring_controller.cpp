/*
 * Turns taps and colour choices into falling drops, and lets the bottle, its polish, the water and
 * the buttons react. The parts talk through static events and hold no reference to each other. A
 * colour change from the marble painting controller is stored, then raised again as
 * `PouringColorChanged`, which the views follow. `pour` raises `RequestDroplet`, which makes the
 * bottle drip and the water rock. Timing is done with timers counted in `Update`, so a delayed
 * effect moves on only while its component is updated.
 */
#include "steps/marble/pouring_controller.h"

#include "platform/base/time.h"
#include "platform/input/haptics.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/assets.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/util.h"
#include "steps/marble/circle_fluids_controller.h"
#include "steps/marble/marble_painting_controller.h"

namespace bauble {
namespace {

constexpr float AUTOPOUR_DELAY = 1;

}  // namespace

void PouringController::Awake() {
    tool->SetActive(false);
    MarblePaintingController::StepStarted.Add(this, &PouringController::onStepStarted);
    MarblePaintingController::StepFinished.Add(this, &PouringController::onStepFinished);
    MarblePaintingController::PouringColorChanged.Add(this, &PouringController::onColorChanged);
}

void PouringController::onStepStarted(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Pouring) return;
    _canPour = true;
    tool->SetActive(true);
    // Each pouring stage starts with the first colour, so the config must list at least one, or
    // `at` throws. The event is raised here directly, not through `onColorChanged`, so the opening
    // colour schedules no automatic drop.
    _currentColor = config->colors.at(0);
    PouringColorChanged.Raise(_currentColor);
}

void PouringController::onStepFinished(MarblePaintingSubState state) {
    if (state != MarblePaintingSubState::Pouring) return;
    _canPour = false;
    tool->SetActive(false);
}

void PouringController::onColorChanged(Asset<PouringColorConfig> color) {
    _currentColor = color;
    PouringColorChanged.Raise(color);
    // A new choice restarts the delay instead of adding a second drop: colours chosen at 0 s and
    // 0.6 s give one automatic drop, at about 1.6 s.
    if (config->autopourDropletOnColorChosen) {
        _pourScheduled = true;
        _pourDelayTimer = AUTOPOUR_DELAY;
    }
}

void PouringController::pour() {
    RequestDroplet.Raise();
    Haptics::Play(Haptic::LightImpact);
}

void PouringController::Update() {
    if (!_canPour) return;
    _dropletsDelayTimer += Time::Delta();
    // On a screen 2000 high the tap must be above 600. A tap that comes before the interval has
    // passed is dropped, not kept for later.
    if (Input::PointerPressed() && Input::PointerPosition().y > POUR_ABOVE * Screen::Size().y &&
        _dropletsDelayTimer > config->dropletsMinInterval) {
        pour();
        _dropletsDelayTimer = 0;
    }
    // The subtraction sits behind the flag, so the delay runs down only while a drop is scheduled.
    if (_pourScheduled && (_pourDelayTimer -= Time::Delta()) <= 0) {
        pour();
        _pourScheduled = false;
    }
}

void PouringToolView::Awake() {
    PouringController::RequestDroplet.Add(this, &PouringToolView::onDroplet);
    PouringController::PouringColorChanged.Add(this, &PouringToolView::onColorChanged);
}

void PouringToolView::onDroplet() {
    animator->SetTrigger("Drip");
    Tween::DelayedCall(node, Util::animClipLength(animator, "BottleDrip"), [this] {
        // The wrap is tested before the count is used, so the sounds go 1, 2, 1, 2; between drops
        // the count may rest at 3.
        if (count > 2) count = 1;
        SoundManager::Instance->PlaySFX("Marble/nail_polish_drops_into_the_tank_" + std::to_string(count),
                                        false);
        ++count;
    });
}

void PouringToolView::onColorChanged(Asset<PouringColorConfig>) {
    // A change during another animation gets neither shake nor woosh. The polish still changes,
    // since `PouringToolLiquidView` listens for itself.
    if (animator->CurrentState() != "BottleIdle") return;
    animator->SetTrigger("ChangeColor");
    Tween::DelayedCall(node, WOOSH_DELAY, [] { SoundManager::Instance->PlaySFX("Marble/woosh", false); });
}

void PouringToolLiquidView::Awake() {
    renderer->OwnMaterial(0);
    PouringController::PouringColorChanged.Add(this, &PouringToolLiquidView::onColorChanged);
}

void PouringToolLiquidView::onColorChanged(Asset<PouringColorConfig> color) {
    _targetColor = color;
    _changeColorTimer = _changeColorTime;
}

void PouringToolLiquidView::Update() {
    // Below zero means idle. A second change before the time is up restarts the timer, so only the
    // last colour reaches the material.
    if (_changeColorTimer < 0) return;
    _changeColorTimer -= Time::Delta();
    if (_changeColorTimer > 0 || !_targetColor) return;
    _changeColorTimer = -1;
    const Asset<Material> material = renderer->materials.at(0);
    // A plain colour sets an empty texture on purpose; otherwise the gradient of the colour before
    // it would stay.
    material->SetMainTexture(_targetColor->IsGradientColor ? _targetColor->GradientTexture
                                                           : Asset<Texture>());
    material->SetMainColor(_targetColor->paintColor);
}

void PouringSurfaceWaveView::Awake() {
    _startingRotation = node->LocalEulerAngles();
    PouringController::RequestDroplet.Add(this, &PouringSurfaceWaveView::onDroplet);
}

void PouringSurfaceWaveView::OnEnable() {
    const auto& keys = waveAnimation.Keys();
    // Starting at the last key's time keeps the wave from playing merely because the water was
    // enabled.
    _waveTimer = keys.empty() ? 0 : keys.back().time;
}

void PouringSurfaceWaveView::Update() {
    _waveTimer += Time::Delta();
    // The curve runs at 1.5 times real time. A drop sets the timer to -0.5, so the curve's time
    // zero comes half a second later, and a curve 3 s long ends 2.5 s after the drop.
    node->SetLocalEulerAngles(_startingRotation + Vec3(waveAnimation.Evaluate(1.5f * _waveTimer), 0, 0));
}

void PouringFinishedDelayedButton::Awake() {
    CircleFluidsController::DropletsDroppedAmountChanged.Add(
        this, &PouringFinishedDelayedButton::onDropletsChanged);
}

void PouringFinishedDelayedButton::onDropletsChanged(int current, int target) {
    _enabled = current >= target;
    button->SetInteractable(_enabled);
    // At zero drops the image turns transparent, and it stays so until the target is met, because
    // `Update` returns early before then.
    if (current == 0) image->color = WHITE.WithAlpha(0);
}

void PouringFinishedDelayedButton::Update() {
    if (!_enabled) return;
    // Each frame closes a share of the remaining gap to opaque white: 0.05 of it for a 1/60 s
    // frame. The cap at 1 keeps a frame longer than a third of a second from overshooting.
    const Vec4 faded = glm::mix(image->color.ToVec4(), Vec4(1), std::min(_fadeSpeed * Time::Delta(), 1.f));
    image->color = {faded.r, faded.g, faded.b, faded.a};
}

void ChangeColorButtonView::Awake() {
    PouringController::PouringColorChanged.Add(this, &ChangeColorButtonView::onColorChanged);
}

void ChangeColorButtonView::Init(Asset<PouringColorConfig> color) {
    m_config = color;
    // A colour marked as gradient but without a texture falls back to its plain paint colour.
    if (color->IsGradientColor && color->GradientTexture) {
        colorImage->color = WHITE;
        colorImage->sprite = MakeAsset<Sprite>(color->GradientTexture);
    } else {
        colorImage->color = color->paintColor;
        colorImage->sprite = {};
    }
    _targetColor = color->paintColor;
}

void ChangeColorButtonView::onColorChanged(Asset<PouringColorConfig> color) {
    // The test of `m_config` keeps a button that was never given a colour from matching an empty
    // one.
    m_isSelected = m_config && color == m_config;
    m_selectBG->SetActive(m_isSelected);
}

void ChangeColorButtonView::OnClick() {
    // The click only asks. The highlight moves when `PouringColorChanged` arrives, so it shows the
    // colour really in use.
    if (!m_isSelected && m_config) RequestColorChange.Raise(m_config);
}

void PouringColorChangeButtonsContainer::Awake() {
    const Ref<Node> prefab = Assets::LoadTemplate(config->changeColorButtonPrefab);
    for (const Asset<PouringColorConfig>& color : config->colors) {
        Instantiate(prefab, node)->Get<ChangeColorButtonView>()->Init(color);
    }
}

}  // namespace bauble
