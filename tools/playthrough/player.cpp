#include "playthrough/player.h"

#include <algorithm>

namespace bauble::playthrough {
namespace {

struct Entry {
    Rank rank;
    std::function<std::unique_ptr<Player>()> make;
};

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
