// Feedbacks: the small shakes and bursts by which the game answers what the player does, played together.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace bauble {

// One effect that the FeedbackPlayer on its node plays.
class Feedback : public Component {
public:
    virtual void Play() = 0;
    // Puts back what the effect changed, at once. Stopping one that does not play does nothing.
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
};

// Plays and stops the feedbacks on its node together, in the order in which they were added. A disabled one
// is left out, and the player plays nothing while it is disabled or its node inactive.
class FeedbackPlayer : public Component {
public:
    void PlayFeedbacks();
    void StopFeedbacks();
    // While any of its feedbacks plays.
    bool IsPlaying() const;

    // Each player of the list in turn; an empty one in the list is a fault.
    static void PlayAll(const std::vector<Ref<FeedbackPlayer>>& players);
    static void StopAll(const std::vector<Ref<FeedbackPlayer>>& players);
};

}  // namespace bauble
