/*
 * Gives access to the installed SDK and to the events that it shares with the game. The events are
 * static, made on first use, and belong to no one SDK, so listeners stay subscribed when Install
 * replaces it.
 */
#include "platform/sdk/sdk.h"

namespace bauble {

std::string_view ConsentName(Consent consent) {
    switch (consent) {
        case Consent::NonPersonalized: return "NonPersonalized";
        case Consent::Personalized: return "Personalized";
        case Consent::UnderAge: return "UnderAge";
        case Consent::NotRequired: return "NotRequired";
        case Consent::Unknown: break;
    }
    return "Unknown";
}

Sdk& Sdk::Get() {
    if (!installed) throw std::logic_error("no SDK is installed");
    return *installed;
}

Event<int>& Sdk::BannerStatusChanged() {
    static Event<int> event;
    return event;
}

Event<bool>& Sdk::RewardedReadyChanged() {
    static Event<bool> event;
    return event;
}

Event<bool>& Sdk::PauseGameMusic() {
    static Event<bool> event;
    return event;
}

}  // namespace bauble
