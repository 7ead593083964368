/*
 * Holds what the players share: the tap that waits, the check of the coins, the number read off a
 * label and the table of players. PlayerRegistration objects fill that table through Add as their
 * files' statics are built, and Make must run after them, since it builds a player only for the
 * entries it finds.
 */
#include "playthrough/player.h"

#include <algorithm>
#include <stdexcept>

#include "progression/coins/daily_reward_save.h"

namespace bauble::playthrough {
namespace {

struct Entry {
    Rank rank;
    std::function<std::unique_ptr<Player>()> make;
};

// A static inside the function is built on first use, so a registration in any file finds the
// table ready.
std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

}  // namespace

bool Turn::Tap(Ref<Node> node, std::string_view what) {
    if (Hand().Tap(node)) return true;
    WaitFor(fmt::format("{} to be pressable", what));
    return false;
}

void Turn::CheckCoins(std::string_view after) const {
    if (!firstCoins) return;
    const int64_t balance = DailyRewardSave::CoinCount();
    if (balance != expected)
        throw std::runtime_error(
            fmt::format("after {} the balance is {}, yet {}", after, balance, Account()));
}

std::string Turn::Account() const {
    return fmt::format("{} + {} earned - {} spent is {}", firstCoins.value_or(0), earned, spent, expected);
}

// Joins every digit, so "1,250" reads as 1250 and "3/5" as 35.
int ShownNumber(const Text& label) {
    int number = 0;
    for (char each : label.text) {
        if (each >= '0' && each <= '9') number = 10 * number + (each - '0');
    }
    return number;
}

namespace Players {

void Add(Rank rank, std::function<std::unique_ptr<Player>()> make) {
    Table().push_back({rank, std::move(make)});
}

std::vector<RankedPlayer> Make() {
    std::vector<RankedPlayer> players;
    for (const Entry& entry : Table()) players.push_back({entry.rank, entry.make()});
    // The order of registration follows the link, so names settle ties.
    std::ranges::sort(players, {},
                      [](const RankedPlayer& each) { return std::pair(each.rank, each.player->Name()); });
    return players;
}

}  // namespace Players
}  // namespace bauble::playthrough
