/*
 * Animates the grinder skins. Two of them look up the grind step's particle system once, in Start,
 * and then poll it in Update to tell whether the wheel is grinding; the third changes its lamps on
 * a timer alone and does not ask about the grind.
 */
#include "steps/abrase/abraser_effects.h"

#include "platform/base/random.h"
#include "platform/base/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scenes.h"
#include "steps/abrase/abrase_step.h"
#include "steps/abrase/line_abrase_step.h"

namespace bauble {
namespace {

// The nut grind's sparks, or else the spoon grind's.
OptionalRef<ParticleSystem> StepSparks() {
    if (const Ref<AbraseStep> step = Scenes::Find<AbraseStep>()) return step->abraseParticle;
    if (const Ref<LineAbraseStep> step = Scenes::Find<LineAbraseStep>()) return step->abraseParticle;
    return {};
}

bool Grinding(const OptionalRef<ParticleSystem>& sparks) { return sparks && sparks->IsEmitting(); }

void SetSaturation(Material& material, float saturation) {
    const Color color = material.MainColor();
    Vec3 hsv = color.ToHsv();
    // Only the saturation is replaced; hue, brightness and alpha come from the present colour.
    hsv.y = saturation;
    material.SetMainColor(Color::FromHsv(hsv, color.a));
}

}  // namespace

void Abraser_004_Ctrl::Awake() {
    const Ref<MeshRenderer> renderer = node->GetInChildren<MeshRenderer>(Search::All);
    changeMaterial_1 = renderer->OwnMaterial(3);
    changeMaterial_2 = renderer->OwnMaterial(0);
}

void Abraser_004_Ctrl::Start() { particleSystem = StepSparks(); }

void Abraser_004_Ctrl::Update() {
    SetSaturation(*changeMaterial_1, s_1);
    SetSaturation(*changeMaterial_2, s_2);
    animLock = Grinding(particleSystem);
    const float dt = Time::Delta();
    if (animLock) {
        if (!particle->IsEmitting()) particle->Play();
        // Colour comes slowly and goes faster: at 0.35 a second, 0.2 to 0.9 takes 2 seconds, and
        // the way back, at 1 a second, takes 0.7.
        if (s_1 < maxS_1) s_1 += 0.35f * dt;
        if (s_2 < maxS_2) s_2 += 0.35f * dt;
    } else {
        if (particle->IsEmitting()) particle->Stop();
        if (s_1 > minS_1) s_1 -= dt;
        if (s_2 > minS_2) s_2 -= dt;
    }
}

void Abraser_006_Ctrl::Awake() {
    changeMaterial = node->GetInChildren<MeshRenderer>(Search::All)->OwnMaterial(2);
    changeMaterial->SetMainTexture(originalTexture);
}

void Abraser_006_Ctrl::Start() { particleSystem = StepSparks(); }

void Abraser_006_Ctrl::Update() {
    const bool grinding = Grinding(particleSystem);
    // animLock holds the state of the last frame, so the particles and the texture change only
    // when grinding begins or ends.
    if (grinding && !animLock) {
        animLock = true;
        faintParticle->Play();
        changeMaterial->SetMainTexture(faintTexture);
    } else if (!grinding && animLock) {
        faintParticle->Stop();
        animLock = false;
        changeMaterial->SetMainTexture(originalTexture);
    }
}

void abraser_005_LightCtrl::Update() {
    timer -= Time::Delta();
    if (timer < 0) lightOne();
}

void abraser_005_LightCtrl::lightOne() {
    // Set before the test for an empty list, so that such a list is looked at once an interval and
    // not each frame.
    timer = updateTime;
    if (LightObjs.empty()) return;
    const int index = Random::Range(0, static_cast<int>(LightObjs.size()));
    // All lamps go back to unlit first, so the former one needs no remembering. The index serves
    // both lists, so OriginalObjs needs at least as many entries as LightObjs.
    for (const Ref<Node>& lamp : LightObjs) lamp->SetActive(false);
    for (const Ref<Node>& lamp : OriginalObjs) lamp->SetActive(true);
    LightObjs[index]->SetActive(true);
    OriginalObjs[index]->SetActive(false);
}

}  // namespace bauble
