#pragma once

#include <array>

#include "platform/scene/component.h"

namespace bauble {

// Every `turnTime` seconds its node swells to `MaxScale` times its scale at the start and back; with
// `SwingEffect` it then swells again and rocks about one of its axes, twice and less the second time, before
// it settles. One cycle runs at the start, while the countdown to the next already runs.
class ScaleAndSwingEffect : public Component {
public:
    enum class axialDirection { X, Y, Z };

    float turnTime = 0;
    float MaxScale = 0;
    float toMaxScaleTime = 0;
    float backOriginalScaleTime = 0;
    bool SwingEffect = false;
    axialDirection m_axialDirection = axialDirection::X;
    // Degrees, and the seconds of the first rock.
    float MaxSwingAngle = 0;
    float MaxSwingTime = 0;

    COPIED_FIELDS(Component, turnTime, MaxScale, toMaxScaleTime, backOriginalScaleTime, SwingEffect,
                  m_axialDirection, MaxSwingAngle, MaxSwingTime)

protected:
    void Start() override;

private:
    // The second rock's share of the first's angle and time.
    static constexpr float SECOND_SWING = 0.7f;

    void Update() override;
    void swing();

    // The local angles and seconds of the two rocks.
    std::array<Vec3, 2> SwingAngle{};
    std::array<float, 2> SwingTime{};
    float timer = 0;
    // While a cycle started by the countdown runs.
    bool stateLock = false;
    Vec3 currentLocalScale;
    Vec3 currentLocalRotate;
};

}  // namespace bauble
