// The sparks that fly while a saw cuts, and the shake they give the saw's model.
#pragma once

#include <vector>

#include "platform/feedback/feedback_player.h"
#include "platform/feedback/position_feedback.h"
#include "platform/particles/particle_renderer.h"
#include "platform/particles/particle_system.h"

namespace bauble {

// Holds one set of sparks for metal and one for the kitchen; the step that cuts picks the set.
class FireShootCtrl : public Component {
public:
    enum class GameType { HardWare, Culinary };

    GameType m_GameType = GameType::HardWare;

    OptionalRef<ParticleSystem> mainParticle;
    // These take the tint.
    std::vector<Ref<ParticleSystem>> changeParticles;
    // Played in place of the main particles when there are any.
    std::vector<Ref<FeedbackPlayer>> feedbacks;
    OptionalRef<PositionFeedback> sawAnim_Feedbacks;
    bool useSaw = false;

    OptionalRef<ParticleSystem> mainParticle_2;
    std::vector<Ref<ParticleSystem>> changeParticles_2;
    std::vector<Ref<FeedbackPlayer>> feedbacks_2;
    OptionalRef<PositionFeedback> sawAnim_Feedbacks_2;
    bool useSaw_2 = false;

    // The saw model that shakes.
    OptionalRef<Node> saw;

    COPIED_FIELDS(Component, m_GameType, mainParticle, changeParticles, feedbacks, sawAnim_Feedbacks, useSaw,
                  mainParticle_2, changeParticles_2, feedbacks_2, sawAnim_Feedbacks_2, useSaw_2, saw)

    // Binds the metal set's shake to the loaded saw model.
    void setFeedBack();
    void Play();
    void StopPlay();
    void ChangeColor(Color color);

protected:
    void Start() override;

private:
    bool isHardWare() const { return m_GameType == GameType::HardWare; }
    // The feedbacks of the current set, or else its main particles.
    void play(bool on);
};

// Tints the sprays of a spark effect with one of its colours.
class FireShootColor : public Component {
public:
    // An empty entry tints nothing.
    std::vector<OptionalRef<ParticleSystem>> MatelSpray;
    std::vector<Color> changeColor;
    int selectColor = 0;
    // Filled from the sprays when it starts.
    std::vector<OptionalRef<ParticleRenderer>> renderers;

    COPIED_FIELDS(Component, MatelSpray, changeColor, selectColor)

    FireShootColor() : MatelSpray(2), renderers(2) {}

    void ChangeMatelSprayColor(int index);

protected:
    void Start() override;
};

}  // namespace bauble
