#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"
#include "steps/marble/marble_config.h"

namespace bauble {

// The stirring needle's input. While stirring is on, holding a finger lowers the needle, and dragging moves
// it over the tank; the flow feels it only while it is all the way down.
class StiringController : public Component {
public:
    static constexpr const char* STIR_SOUND = "Marble/color_mixing_loop";

    // The needle's place in the tank's own space, y 0.
    static inline Event<Vec3> StiringWorldPositionChanged;
    // The same across the tank, each from -0.5 to 0.5.
    static inline Event<Vec2> StiringNormalizedPositionChanged;
    // How far down the needle is, 0..1.
    static inline Event<float> StiringStartingChanged;
    static inline Event<> StiringStarted;
    static inline Event<> StiringFinished;

    Asset<StiringConfig> config;
    Ref<Node> tool;

    COPIED_FIELDS(Component, config, tool)

    bool IsStiring() const { return _isStiring; }
    Vec3 Position() const { return _currentStiringPosition; }

protected:
    void Awake() override;

private:
    void Update() override;
    void onStepStarted(MarblePaintingSubState state);
    void onStepFinished(MarblePaintingSubState state);

    Vec2 _previousMousePosition{0};
    Vec3 _currentStiringPosition{0};
    bool _canStir = false;
    float _stiringTimer = 0;
    bool _isStiring = false;
};

// The needle: its node follows the stirring place, and its tip, `needleTransform`, comes down and turns
// upright as the finger holds.
class StiringToolView : public Component {
public:
    Asset<StiringConfig> config;
    Ref<Node> needleTransform;

    COPIED_FIELDS(Component, config, needleTransform)

protected:
    void Awake() override;

private:
    void onPosition(Vec3 position) { node->SetLocalPosition(position); }
    void onStarting(float progress);
};

}  // namespace bauble
