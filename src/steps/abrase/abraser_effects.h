// What the grinder skins do while they grind: each follows the step's sparks, which play while the wheel
// bites. Each takes the sparks of the scene's grind step when it starts; without one it stays at rest.
#pragma once

#include "platform/particles/particle_system.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace bauble {

// Glows and deepens its colours while it grinds: material 3 by `s_1`, material 0 by `s_2`, each a saturation
// between its least and its most, and throws its own `particle`.
class Abraser_004_Ctrl : public Component {
public:
    Ref<ParticleSystem> particle;
    OptionalRef<ParticleSystem> particleSystem;
    bool animLock = false;
    float s_1 = 0, minS_1 = 0, maxS_1 = 0;
    float s_2 = 0, minS_2 = 0, maxS_2 = 0;

    COPIED_FIELDS(Component, particle, s_1, minS_1, maxS_1, s_2, minS_2, maxS_2)

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    Asset<Material> changeMaterial_1, changeMaterial_2;
};

// Goes dizzy while it grinds: its face, "_MainTex" of material 2, turns to `faintTexture` and
// `faintParticle` plays.
class Abraser_006_Ctrl : public Component {
public:
    Asset<Texture> originalTexture;
    Asset<Texture> faintTexture;
    Ref<ParticleSystem> faintParticle;
    OptionalRef<ParticleSystem> particleSystem;
    bool animLock = false;

    COPIED_FIELDS(Component, originalTexture, faintTexture, faintParticle)

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;

    Asset<Material> changeMaterial;
};

// Lights one lamp at a time, another every `updateTime` seconds. Each entry of `LightObjs` is the lit version
// of the lamp at the same place in `OriginalObjs`.
class abraser_005_LightCtrl : public Component {
public:
    std::vector<Ref<Node>> LightObjs;
    std::vector<Ref<Node>> OriginalObjs;
    float updateTime = 0;
    float timer = 0;
    int currentLightNum = 0;

    COPIED_FIELDS(Component, LightObjs, OriginalObjs, updateTime)

protected:
    void Start() override { lightOne(); }

private:
    void Update() override;
    void lightOne();
};

}  // namespace bauble
