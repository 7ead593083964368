#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace bauble {

// The dashed outline of a cut: its dashes march along, and it blinks between two colours. Its material, the
// renderer's own, has the shader "ants_line", whose "_MainTex_ST" z shifts the dashes.
class AntsLine : public Component {
public:
    // Shift of the dashes a second.
    float Speed = 1;
    // Blinks a second; none at 0 or less.
    float blinkSpeed = 1;
    Color blinkColorFrom = WHITE;
    Color blinkColorTo = WHITE;

    COPIED_FIELDS(Component, Speed, blinkSpeed, blinkColorFrom, blinkColorTo)

    // Stops the blinking at the first colour.
    void StopBlink();

protected:
    void Start() override;

private:
    void Update() override;

    static constexpr const char* MAIN_TEX_ST = "_MainTex_ST";
    Asset<Material> antslineMaterial;
};

}  // namespace bauble
