// A player knows one screen of the game, a window or a step, and plays it as a person would: it may look at
// the scene to see where and when to touch, but acts only through the finger. Each player is a short file
// that registers itself:
//
//     const PlayerRegistration<UnlockPanelPlayer> panels(Rank::Panels);
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scenes.h"
#include "platform/ui/finger.h"
#include "platform/ui/text.h"
#include "playthrough/options.h"
#include "shell/windows/ui_manager.h"

namespace bauble::playthrough {

// What a player may use while its screen shows.
class Turn {
public:
    virtual ~Turn() = default;

    virtual const Options& Settings() const = 0;
    virtual Finger& Hand() = 0;
    // The level being played, counted from 0, or -1 before the first has loaded.
    virtual int Level() const = 0;
    // Runs frames without touching anything.
    virtual void Wait(float seconds) = 0;
    // What the player is waiting for, which a report of a stuck run names.
    virtual void WaitFor(std::string what) = 0;

    // Taps the node when a press can reach it; otherwise touches nothing and notes what it waits for.
    bool Tap(Ref<Node> node, std::string_view what);

    // The player's own account of the coins, from what the screens showed: what it was paid and what it paid
    // since the account was opened with the balance of then.
    void OpenAccount(int64_t balance) { firstCoins = expected = balance; }
    // The balance stays at the largest that it can hold, as the game's does.
    void Earned(int coins) {
        earned += coins;
        expected = std::min<int64_t>(expected + coins, std::numeric_limits<int>::max());
    }
    void Spent(int coins) {
        spent += coins;
        expected -= coins;
    }
    // Throws unless the balance is what an open account says. Only for when no coins are on their way.
    void CheckCoins(std::string_view after) const;
    // As the account has it: the first balance, what was earned and what was spent.
    std::string Account() const;

private:
    std::optional<int64_t> firstCoins;
    int64_t earned = 0;
    int64_t spent = 0;
    int64_t expected = 0;
};

// A number as a label shows it; 0 for a label without one.
int ShownNumber(const Text& label);

class Player {
public:
    virtual ~Player() = default;

    // As reports and pictures name it, such as "customer window".
    virtual std::string_view Name() const = 0;
    // The root of this player's screen while it shows, else empty. It only looks.
    virtual Ref<Node> Find() const = 0;
    // Does one thing on that screen, or waits: it is called again for as long as the screen shows. A call
    // that runs no frame is followed by one.
    virtual void Play(Turn& turn, Ref<Node> screen) = 0;
};

// For Find: the node of the first component of this type that shows, else empty.
template <class T>
Ref<Node> FirstShown() {
    for (Ref<T> each : Scenes::FindAll<T>()) {
        if (each->node->IsShown()) return each->node;
    }
    return nullptr;
}

// For Find: the main window while it is a T and shows, else empty.
template <class T>
Ref<Node> MainWindowShown() {
    const Ref<UIManager> windows = UIManager::Instance();
    const Ref<T> main = windows ? windows->GetMainWindow().As<T>() : nullptr;
    return main && main->node->IsShown() ? main->node : nullptr;
}

// Which screen is played when several show at once: the first rank that has one.
enum class Rank { Ads, Popups, Panels, Windows, Steps };

struct RankedPlayer {
    Rank rank;
    std::unique_ptr<Player> player;
};

namespace Players {

void Add(Rank rank, std::function<std::unique_ptr<Player>()> make);
// One of each, in order of rank.
std::vector<RankedPlayer> Make();

}  // namespace Players

template <std::derived_from<Player> T>
struct PlayerRegistration {
    explicit PlayerRegistration(Rank rank) {
        Players::Add(rank, [] { return std::make_unique<T>(); });
    }
};

}  // namespace bauble::playthrough
