// Keeps a panel inside the screen's safe area, clear of notches and rounded corners, and lets a child of it
// reach back out to the screen's edges. Both set anchors as fractions of the screen, so the fitted panel's
// parent covers the screen.
#pragma once

#include "platform/base/math.h"
#include "platform/ui/ui_rect.h"

namespace bauble {

class SafeAreaFitter : public Component {
public:
    // Flags: the edges that follow the safe area.
    enum FitMode : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    static constexpr int FIT_MODE_ALL = Left | Right | Top | Bottom;

    // Flags: the moments of a refresh.
    enum RefreshFlag : int {
        Once = 0,
        Continuous = 1,
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdate = 2048
    };
    // When to fit.
    enum class RefreshMode : int {
        OnAwake = RefreshFlag::OnAwake,
        OnStart = RefreshFlag::OnStart,
        AfterStart = RefreshFlag::AfterStart,
        OnUpdateOnce = RefreshFlag::OnUpdate,
        OnUpdateContinuously = RefreshFlag::OnUpdate | RefreshFlag::Continuous
    };

    RefreshMode _refreshMode = RefreshMode::OnStart;
    int _fitMode = FIT_MODE_ALL;

    // Fits at that moment, if the mode has it and it is the first time or the mode is continuous.
    void Refresh(int refreshPoint);

    // Its own rectangle, taken on first use.
    Ref<UiRect> Panel() {
        if (!_panel) _panel = node->Get<UiRect>();
        return _panel;
    }
    bool AlreadyRefreshed() const { return _alreadyRefreshed; }
    bool RefreshIsContinuous() const { return MatchRefreshFlag(Continuous); }
    // All the flag's bits are in the mode.
    bool MatchRefreshFlag(int flag) const { return (static_cast<int>(_refreshMode) & flag) == flag; }
    bool MatchFitMode(int mode) const { return (_fitMode & mode) == mode; }
    bool ShouldRefresh(int refreshPoint) const;

    COPIED_FIELDS(Component, _refreshMode, _fitMode)

protected:
    void Awake() override { Refresh(OnAwake); }
    void Start() override;

private:
    void Update() override { Refresh(OnUpdate); }
    Routine refreshAfterStart();
    // False without a rectangle.
    bool fit();

    bool _alreadyRefreshed = false;
    int _lastFitMode = 0;
    Rect _lastSafeArea;
    bool recordedAnchors = false;
    Vec2 _originalAnchorMin;
    Vec2 _originalAnchorMax;
    Ref<UiRect> _panel;
};

// Under a fitted panel, usually a background: extends back to the screen's edges where both it and the
// fitter say so.
class SafeAreaChildAntiFitter : public Component {
public:
    int _antiFitMode = SafeAreaFitter::FIT_MODE_ALL;

    // All the bits are in its own mode and in the fitter's.
    bool ShouldAntiFit(int mode) const { return MatchAntiFitMode(mode) && _parentFitter->MatchFitMode(mode); }
    bool MatchAntiFitMode(int mode) const { return (_antiFitMode & mode) == mode; }

    COPIED_FIELDS(Component, _antiFitMode)

protected:
    void Start() override;

private:
    Routine follow();
    void antiFit();

    Ref<UiRect> _trans;
    Ref<SafeAreaFitter> _parentFitter;
    Vec2 _originalAnchorMin;
    Vec2 _originalAnchorMax;
};

// The screen's safe area, in pixels.
namespace SafeAreaBinding {
Rect SafeArea();
// The safe area is not the whole screen.
bool IsSafeAreaInserts();
}  // namespace SafeAreaBinding

// Room for developers' safe-area settings; it holds none.
class SafeAreaDebugSettingData {
public:
    static SafeAreaDebugSettingData& Instance();

private:
    static inline std::unique_ptr<SafeAreaDebugSettingData> m_instacne;
};

}  // namespace bauble
