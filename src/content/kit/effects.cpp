/*
 * Builds ready-made particle systems by filling in the fields of a new component. The four effects
 * go through AddParticles, two of them by way of AddGlints, which holds what the glittering ones
 * share. AddParticles decides between interface and world by whether the parent has a UiRect.
 * Sizes, speeds and gravity are multiples of the radius, so that an effect grows as a whole.
 */
#include "content/kit/effects.h"

#include "content/kit/materials.h"
#include "content/kit/palette.h"
#include "platform/particles/particle_renderer.h"
#include "platform/ui/sprite.h"

namespace bauble::kit {
namespace {

// Grows to full size by `peak` of its life and shrinks away after `hold`.
Curve Swell(float peak, float hold) { return Curve::Smooth({{0, 0}, {peak, 1}, {hold, 0.9f}, {1, 0}}); }

Ref<ParticleSystem> AddGlints(Ref<Node> parent, std::string name, float radius) {
    Ref<ParticleSystem> glints = AddParticles(parent, std::move(name), "ui/sparkle");
    // Under a rectangle the particles start from a disc; elsewhere the emitter keeps its default
    // kind.
    if (parent && parent->Get<UiRect>()) glints->shape.kind = EmitterShape::Kind::Disc;
    glints->palette = {WHITE, Lighter(GOLD, 0.5f), GOLD};
    glints->startSize = {0.2f * radius, 0.45f * radius};
    glints->startLifetime = {0.6f, 1};
    glints->spin = {-60, 60};
    return glints;
}

}  // namespace

Ref<ParticleSystem> AddParticles(Ref<Node> parent, std::string name, std::string_view spriteKey) {
    const Asset<Texture> texture = spriteKey.empty() ? nullptr : Assets::Load<Sprite>(spriteKey)->texture;
    if (parent && parent->Get<UiRect>()) {
        Ref<Node> node = UiRect::Create(std::move(name), parent)->node;
        node->Add<ParticleGraphic>()->texture = texture;
        return node->Add<ParticleSystem>();
    }
    Asset<Material> material = Unlit();
    // Unlit blends only colours with alpha below 1, and its default white is opaque, so blending
    // is asked for here.
    material->MakeTransparent();
    // Both sides are drawn, so that a piece that turns over does not vanish.
    material->cull = Cull::None;
    if (texture) material->SetMainTexture(texture);
    Ref<Node> node = Node::Create(std::move(name), parent);
    node->Add<ParticleRenderer>()->material = material;
    return node->Add<ParticleSystem>();
}

Ref<ParticleSystem> AddSparkles(Ref<Node> parent, float radius) {
    Ref<ParticleSystem> sparkles = AddGlints(parent, "Sparkles", radius);
    sparkles->duration = 0.1f;
    sparkles->burstCount = 22;
    // Only the radius changes, so that the disc AddGlints may have chosen stays.
    sparkles->shape.radius = 0.2f * radius;
    sparkles->startSpeed = {1.5f * radius, 4.5f * radius};
    sparkles->drag = 4;
    sparkles->sizeOverLife = Swell(0.12f, 0.5f);
    return sparkles;
}

Ref<ParticleSystem> AddConfetti(Ref<Node> parent, float radius) {
    Ref<ParticleSystem> confetti = AddParticles(parent, "Confetti", "");
    confetti->duration = 0.1f;
    confetti->burstCount = 90;
    // This replaces the whole shape, so fields not named here return to their defaults.
    confetti->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.1f * radius, .angle = 50};
    confetti->palette = {BERRY, GOLD, SKY, GRAPE, GO_GREEN, TANGERINE};
    confetti->startLifetime = {1.6f, 2.6f};
    confetti->startSpeed = {1.5f * radius, 5 * radius};
    confetti->startSize = {0.04f * radius, 0.07f * radius};
    confetti->startRotation = {0, 360};
    confetti->spin = {-300, 300};
    confetti->tumble = 2.3f;
    // With a radius of 2 this pulls down at 4.4, against starting speeds of 3 to 10.
    confetti->gravity = -2.2f * radius * UP;
    confetti->drag = 3;
    confetti->sizeOverLife = Swell(0.03f, 0.8f);
    return confetti;
}

Ref<ParticleSystem> AddHearts(Ref<Node> parent, float radius) {
    Ref<ParticleSystem> hearts = AddParticles(parent, "Hearts", "ui/heart");
    hearts->burstCount = 3;
    hearts->emissionRate = 8;
    hearts->shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.5f * radius, .angle = 40};
    hearts->startLifetime = {1, 1.4f};
    hearts->startSpeed = {0.7f * radius, 1.3f * radius};
    hearts->startSize = {0.2f * radius, 0.36f * radius};
    hearts->startRotation = {-20, 20};
    hearts->drag = 0.5f;
    hearts->sizeOverLife = Swell(0.15f, 0.75f);
    return hearts;
}

Ref<ParticleSystem> AddTwinkles(Ref<Node> parent, float radius) {
    Ref<ParticleSystem> twinkles = AddGlints(parent, "Twinkles", radius);
    twinkles->playOnAwake = twinkles->loop = true;
    // With lives of 0.6 to 1 second, 8 a second keep about six alive at a time.
    twinkles->emissionRate = 8;
    twinkles->shape.radius = radius;
    twinkles->sizeOverLife = Swell(0.4f, 0.55f);
    // In a scene that is running, the node is already shown.
    twinkles->Play();
    return twinkles;
}

}  // namespace bauble::kit
