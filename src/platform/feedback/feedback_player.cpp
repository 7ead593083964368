/*
 * Passes each call on to the Feedback components of its own node and keeps no state, so IsPlaying
 * asks them afresh every time.
 */
#include "platform/feedback/feedback_player.h"

namespace bauble {

void FeedbackPlayer::PlayFeedbacks() {
    if (!IsActiveAndEnabled()) return;
    node->ForEach<Feedback>([](Feedback& feedback) {
        if (feedback.IsActiveAndEnabled()) feedback.Play();
    });
}

void FeedbackPlayer::StopFeedbacks() {
    // Unlike playing, stopping checks neither the player nor the feedback for being enabled, so an
    // effect can be ended after either was switched off.
    node->ForEach<Feedback>([](Feedback& feedback) { feedback.Stop(); });
}

bool FeedbackPlayer::IsPlaying() const {
    bool playing = false;
    node->ForEach<Feedback>([&](const Feedback& feedback) { playing = playing || feedback.IsPlaying(); });
    return playing;
}

void FeedbackPlayer::PlayAll(const std::vector<Ref<FeedbackPlayer>>& players) {
    for (Ref<FeedbackPlayer> player : players) player->PlayFeedbacks();
}

void FeedbackPlayer::StopAll(const std::vector<Ref<FeedbackPlayer>>& players) {
    for (Ref<FeedbackPlayer> player : players) player->StopFeedbacks();
}

}  // namespace bauble
