/*
 * Animates a dashed line through its material: Update shifts the texture, and a tween fades the
 * colour.
 */
#include "steps/glass/ants_line.h"

#include "platform/base/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/tweens/tween.h"

namespace bauble {

void AntsLine::Start() {
    const Ref<MeshRenderer> renderer = node->Get<MeshRenderer>();
    antslineMaterial = renderer->OwnMaterial();
    if (blinkSpeed <= 0) return;
    // At a speed of 2 each fade takes 0.5 seconds, one way; zero would divide by zero.
    Tween::Value(node, 0, 1, 1 / blinkSpeed, [this](float v) {
        antslineMaterial->SetMainColor(blinkColorFrom + (blinkColorTo - blinkColorFrom) * v);
    }).PingPong();
}

void AntsLine::Update() {
    Vec4 st = antslineMaterial->GetVector(MAIN_TEX_ST);
    st.z += Speed * Time::Delta();
    antslineMaterial->SetVector(MAIN_TEX_ST, st);
}

void AntsLine::StopBlink() {
    Tween::CancelAll(node);
    // The material is empty until Start has run.
    if (antslineMaterial) antslineMaterial->SetMainColor(blinkColorFrom);
}

}  // namespace bauble
