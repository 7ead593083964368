// The card that stands for a rewarded ad. No touch reaches the game while it shows, so the player waits.
#include "platform/scene/assets.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/local_sdk.h"
#include "playthrough/player.h"

namespace bauble::playthrough {
namespace {

class AdCardPlayer : public Player {
public:
    std::string_view Name() const override { return "ad card"; }

    Ref<Node> Find() const override {
        static const std::string name = Assets::LoadTemplate(LocalSdk::AD_CARD_KEY)->name + "(Clone)";
        return Scenes::FindNode(name);
    }

    void Play(Turn& turn, Ref<Node>) override {
        turn.WaitFor("the ad to end");
        turn.Wait(0);
    }
};

const PlayerRegistration<AdCardPlayer> player(Rank::Ads);

}  // namespace
}  // namespace bauble::playthrough
