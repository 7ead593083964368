/*
 * Turns the safe area into anchors for a panel, and inverts those anchors for a child that should
 * still reach the screen's edges. Awake, Start, the end of the first frame and Update each offer
 * the fitter a moment to refresh, and its mode decides which it takes. The child waits until the
 * fitter reports a refresh before it reads the panel's anchors.
 */
#include "shell/safe_area/safe_area_fitter.h"

#include "platform/device/device.h"
#include "platform/render/screen.h"

namespace bauble {
namespace {

constexpr float SAME_PIXEL = 0.5f;

bool Near(float a, float b) { return std::abs(a - b) < SAME_PIXEL; }

}  // namespace

bool SafeAreaFitter::ShouldRefresh(int refreshPoint) const {
    // Rejects a moment with a bit the mode lacks: OnUpdateContinuously is 2049, so OnUpdate (2048)
    // passes and OnStart (512) does not.
    if ((refreshPoint & ~static_cast<int>(_refreshMode)) != 0) return false;
    return RefreshIsContinuous() || !_alreadyRefreshed;
}

void SafeAreaFitter::Refresh(int refreshPoint) {
    if (!ShouldRefresh(refreshPoint)) return;
    const bool fitted = fit();
    // A fit that found no rectangle does not count, so the next matching moment tries again.
    _alreadyRefreshed = _alreadyRefreshed || fitted;
}

void SafeAreaFitter::Start() {
    Refresh(OnStart);
    if (_refreshMode == RefreshMode::AfterStart) StartRoutine(refreshAfterStart());
}

Routine SafeAreaFitter::refreshAfterStart() {
    co_await WaitEndOfFrame();
    Refresh(AfterStart);
}

bool SafeAreaFitter::fit() {
    const Ref<UiRect> panel = Panel();
    if (!panel) return false;
    const Rect safeArea = SafeAreaBinding::SafeArea();
    // In continuous mode this runs every frame, so the anchors are set again only when the area or
    // the edges change.
    if (recordedAnchors && safeArea == _lastSafeArea && _fitMode == _lastFitMode) return true;
    // Recorded once, before the first change, so that an edge later dropped from the mode returns
    // to its own anchor and not to a fitted one.
    if (!recordedAnchors) {
        _originalAnchorMin = panel->AnchorMin();
        _originalAnchorMax = panel->AnchorMax();
        recordedAnchors = true;
    }
    const Vec2 screen = Screen::Size();
    // On a screen 2000 high, a safe area from 100 to 1900 gives vertical anchors 0.05 and 0.95.
    const Vec2 low = safeArea.min / screen;
    const Vec2 high = safeArea.max / screen;
    const Vec2 anchorMin{MatchFitMode(Left) ? low.x : _originalAnchorMin.x,
                         MatchFitMode(Bottom) ? low.y : _originalAnchorMin.y};
    const Vec2 anchorMax{MatchFitMode(Right) ? high.x : _originalAnchorMax.x,
                         MatchFitMode(Top) ? high.y : _originalAnchorMax.y};
    panel->SetAnchors(anchorMin, anchorMax);
    _lastSafeArea = safeArea;
    _lastFitMode = _fitMode;
    return true;
}

void SafeAreaChildAntiFitter::Start() {
    _trans = node->Get<UiRect>();
    _parentFitter = node->GetInParent<SafeAreaFitter>();
    if (!_trans || !_parentFitter) return;
    _originalAnchorMin = _trans->AnchorMin();
    _originalAnchorMax = _trans->AnchorMax();
    StartRoutine(follow());
}

Routine SafeAreaChildAntiFitter::follow() {
    if (_parentFitter->AlreadyRefreshed()) antiFit();
    co_await WaitEndOfFrame();
    // The fitter may be destroyed during a wait, so the reference is tested again before each use.
    while (_parentFitter && _parentFitter->RefreshIsContinuous()) {
        if (_parentFitter->AlreadyRefreshed()) antiFit();
        co_await WaitEndOfFrame();
    }
}

void SafeAreaChildAntiFitter::antiFit() {
    const Ref<UiRect> parent = _parentFitter->Panel();
    const Vec2 pMin = parent->AnchorMin();
    const Vec2 pMax = parent->AnchorMax();
    const Vec2 span = pMax - pMin;
    using Fit = SafeAreaFitter::FitMode;
    // Solves pMin + a * span = 0 for the low edge and = 1 for the high one. With a panel from 0.05
    // to 0.95 the span is 0.9, so the child gets about -0.056 and 1.056. This holds when the panel
    // is the child's direct parent.
    const Vec2 anchorMin{ShouldAntiFit(Fit::Left) ? -pMin.x / span.x : _originalAnchorMin.x,
                         ShouldAntiFit(Fit::Bottom) ? -pMin.y / span.y : _originalAnchorMin.y};
    const Vec2 anchorMax{ShouldAntiFit(Fit::Right) ? (1 - pMax.x) / span.x + 1 : _originalAnchorMax.x,
                         ShouldAntiFit(Fit::Top) ? (1 - pMax.y) / span.y + 1 : _originalAnchorMax.y};
    _trans->SetAnchors(anchorMin, anchorMax);
}

Rect SafeAreaBinding::SafeArea() { return Device::SafeArea(); }

bool SafeAreaBinding::IsSafeAreaInserts() {
    const Rect area = SafeArea();
    const Vec2 screen = Screen::Size();
    // Differences under half a pixel count as equal, so rounding in the reported area does not
    // pass for a notch.
    return !Near(area.min.x, 0) || !Near(area.min.y, 0) || !Near(area.Size().x, screen.x) ||
           !Near(area.Size().y, screen.y);
}

SafeAreaDebugSettingData& SafeAreaDebugSettingData::Instance() {
    if (!m_instacne) m_instacne = std::make_unique<SafeAreaDebugSettingData>();
    return *m_instacne;
}

}  // namespace bauble
