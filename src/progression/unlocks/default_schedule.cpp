// The built-in unlock schedule. assets/tables/UnlockDescription.json, which seeds a new save, is its text.
#include "progression/unlocks/unlock_description.h"

namespace bauble {
namespace {

// Lies below level 0, so UnlockEarned already counts such an entry as earned at level 0, and a
// search for the next unlock from level 0 on passes over it.
constexpr int START = -1;

enum Mark : unsigned { NO_MARKS = 0, UNLOCKED = 1, NEW = 2, HIDDEN = 4 };

// The reference is to the descriptor behind the handle, not to the list's slot, so it stays good
// when the list grows.
template <class Descr>
Descr& Append(Descrs<Descr>& descrs, int level, unsigned marks) {
    Descr& descr = *descrs.emplace_back(MakeAsset<Descr>());
    descr.UnlockLevel = level;
    descr.IsUnlocked = marks & UNLOCKED;
    descr.IsNew = marks & NEW;
    descr.HideInUnlockPanel = marks & HIDDEN;
    return descr;
}

Descrs<UnlockStepDescr> Steps() {
    Descrs<UnlockStepDescr> steps;
    Append(steps, START, UNLOCKED | NEW).StepType = "Cut";
    Append(steps, 1, NEW).StepType = "Spray";
    Append(steps, 3, NEW).StepType = "Decoration";
    Append(steps, 5, NEW).StepType = "Marble";
    Append(steps, 7, NEW).StepType = "Holder";
    Append(steps, 10, NO_MARKS).StepType = "Signature";
    return steps;
}

Descrs<UnlockItemDescr> Items() {
    Descrs<UnlockItemDescr> items;
    // One item for each level, with ids that count up from the first.
    const auto add = [&](GameItemType type, int id, const std::vector<int>& levels, unsigned marks) {
        // The spoons' levels 2, 2, 8 and so on, from id 0, put spoons 0 and 1 at level 2 and spoon
        // 2 at level 8.
        for (int level : levels) {
            UnlockItemDescr& item = Append(items, level, marks);
            item.ItemType = type;
            item.ItemId = id++;
        }
    };
    const auto fromStart = [](size_t count) { return std::vector<int>(count, START); };

    using enum GameItemType;
    add(Nut, 0, fromStart(2), UNLOCKED | NEW);
    add(Nut, 2, {0}, NEW);
    add(Spoon, 0, {2, 2, 8, 12, 13, 16}, NEW);
    add(Bottle, 0, {6, 6}, UNLOCKED | NEW);
    add(Bottle, 2, {9, 11}, NEW);
    add(Pedestal, 0, {7, 7, 7, 7, 12, 18}, NO_MARKS);
    add(Jewel, 0, {7, 7, 7, 7, 7, 12, 12, 18}, NO_MARKS);
    add(JewelColor, 0, fromStart(4), UNLOCKED);
    for (GameItemType tool : {Saw, Abraser}) {
        add(tool, 0, fromStart(1), UNLOCKED);
        add(tool, 1, fromStart(3), NO_MARKS);
    }
    add(PedestalColor, 0, fromStart(4), UNLOCKED);
    add(Hammer, 0, fromStart(4), UNLOCKED | HIDDEN);
    add(Necklace, 0, fromStart(4), UNLOCKED);
    // Levels do not rise with the ids: spray 1 comes at level 4, spray 2 at level 1. A search for
    // the nearest level has to sort first, as GameState::nextItems does.
    add(Spray, 0, {1, 4, 1, 4, 1, 4, 1, 10, 8, 10, 8, 14, 8, 14, 17, 14, 17, 21, 19, 21, 19, 21}, NEW);
    add(RingBox, 0, fromStart(3), UNLOCKED);
    add(NecklaceBox, 0, fromStart(3), UNLOCKED);
    // The ids run on through the three calls, 0 to 9, 10, then 11 to 14, so that color 10 alone
    // starts locked.
    add(RingBoxColor, 0, fromStart(10), UNLOCKED);
    add(RingBoxColor, 10, fromStart(1), NO_MARKS);
    add(RingBoxColor, 11, fromStart(4), UNLOCKED);
    add(NecklaceBoxColor, 0, fromStart(9), UNLOCKED);
    add(BrokenPiece, 0, fromStart(4), UNLOCKED | NEW);
    add(Decoration, 1, {3, 3, 3, 10, 10, 15, 15, 20}, NEW);
    return items;
}

Descrs<UnlockMechanicDescr> Mechanics() {
    Descrs<UnlockMechanicDescr> mechanics;
    const auto add = [&](MechanicType type, int level, unsigned marks) {
        UnlockMechanicDescr& mechanic = Append(mechanics, level, marks);
        mechanic.MechanicType = type;
        // AgeNewMarks counts from this level. The spoon's 2 lets it unlock, still new, in the
        // update for level 3 and lose the mark in the one for level 4.
        mechanic.LastUnlockLevel = level;
    };
    add(MechanicType::Nut, START, UNLOCKED);
    add(MechanicType::Spoon, 2, NEW);
    add(MechanicType::Bottle, 6, NEW);
    return mechanics;
}

}  // namespace

UnlockDescription UnlockDescription::Default() { return {Steps(), Items(), Mechanics(), START}; }

}  // namespace bauble
