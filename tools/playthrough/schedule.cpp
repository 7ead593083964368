/*
 * Checks a game state against the shipped unlock schedule. The schedule is parsed once, when the
 * object is made; each check then looks up every shipped step, mechanic and item in the state and
 * joins what differs into one line.
 */
#include "playthrough/schedule.h"

#include "platform/scene/assets.h"
#include "platform/storage/text_asset.h"

namespace bauble::playthrough {
namespace {

constexpr const char* SHIPPED_SCHEDULE = "UnlockDescription";

std::string Difference(const UnlockDescrBase* found, const UnlockDescrBase& shipped, int level,
                       const std::string& what) {
    // Levels count from 0, so an UnlockLevel of 2 is due from level 3 on, once the third day is
    // over; hence the message adds 1 and says "after day 3". An entry missing from the state is
    // reported even before it is due.
    const bool due = shipped.IsUnlocked || shipped.UnlockLevel < level;
    if (!found) return what + " is missing";
    if (found->IsUnlocked == due) return "";
    return fmt::format("{} is {} but unlocks after day {}", what, found->IsUnlocked ? "unlocked" : "locked",
                       shipped.UnlockLevel + 1);
}

}  // namespace

Schedule::Schedule()
    : shipped(UnlockDescription::FromJson(Assets::Load<TextAsset>(SHIPPED_SCHEDULE)->text)) {}

std::string Schedule::Differences(const GameState& state, int level) const {
    std::string differences;
    // Matching entries give an empty text and must add no separator, or the result would not stay
    // empty when all is well.
    const auto note = [&](const std::string& difference) {
        if (!difference.empty()) differences += (differences.empty() ? "" : "; ") + difference;
    };
    for (const Asset<UnlockStepDescr>& step : shipped.UnlockStepDescrs) {
        note(Difference(state.GetUnlockStepDescr(step->StepType).Get(), *step, level,
                        "the step " + step->StepType));
    }
    for (const Asset<UnlockMechanicDescr>& mechanic : shipped.UnlockMechanicDescrs) {
        note(Difference(state.GetMechanicDescr(mechanic->MechanicType).Get(), *mechanic, level,
                        fmt::format("the mechanic {}", ToString(mechanic->MechanicType))));
    }
    for (const Asset<UnlockItemDescr>& item : shipped.UnlockItemDescrs) {
        note(Difference(state.GetGameItem(item->ItemType, item->ItemId).Get(), *item, level,
                        fmt::format("the item {} {}", ToString(item->ItemType), item->ItemId)));
    }
    return differences;
}

}  // namespace bauble::playthrough
