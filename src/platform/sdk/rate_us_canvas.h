#pragma once

#include "platform/scene/component.h"

namespace bauble {

// On the root of a card that the SDK shows over the game. Content binds the card's buttons to its methods.
class SdkCard : public Component {
public:
    // The template of the card that says there is no connection.
    static constexpr const char* NOT_CONNECTED_KEY = "QZPRateUsNotConnectedCanvas";

    void Close() { node->Destroy(); }
};

// The card that asks for a rating. Each of its answers closes it.
class RateUsCanvas : public SdkCard {
public:
    static constexpr const char* KEY = "QZPRateUsCanvas";

    struct Callbacks {
        std::function<void()> goToStore;
        std::function<void()> never;
        std::function<void()> later;
        // Once, however the card goes: after an answer, or with its scene.
        std::function<void()> close;
    };

    // The plain card has no icon of the store's, so it has no use for the extension of that file.
    void Init(Callbacks newCallbacks, const std::optional<std::string>& /*iconExtension*/) {
        callbacks = std::move(newCallbacks);
    }

    void OnRate() { answer(callbacks.goToStore); }
    void OnNever() { answer(callbacks.never); }
    void OnLater() { answer(callbacks.later); }

protected:
    void OnDestroy() override {
        if (callbacks.close) callbacks.close();
    }

private:
    void answer(const std::function<void()>& callback) {
        if (node->IsDoomed()) return;
        Close();
        if (callback) callback();
    }

    Callbacks callbacks;
};

}  // namespace bauble
