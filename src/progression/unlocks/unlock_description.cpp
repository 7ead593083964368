/*
 * Reads and writes the unlock records as JSON and works out what the bars towards the next unlock
 * show. Each VisitMembers pairs the names with the members once, and ReadArray and WriteArray pass
 * it visitors of their own, so a member added there is both read and written.
 */
#include "progression/unlocks/unlock_description.h"

#include <stdexcept>

#include "platform/base/json.h"

namespace bauble {
namespace {

// Each record's members in the order of the file, for reading and writing alike.
void VisitBase(UnlockDescrBase& descr, auto visit) {
    visit("IsUnlocked", descr.IsUnlocked);
    visit("IsNew", descr.IsNew);
    visit("UnlockLevel", descr.UnlockLevel);
    visit("HideInUnlockPanel", descr.HideInUnlockPanel);
}

void VisitMembers(UnlockStepDescr& step, auto visit) {
    VisitBase(step, visit);
    visit("StepType", step.StepType);
    visit("LastUnlockLevel", step.LastUnlockLevel);
}

void VisitMembers(UnlockItemDescr& item, auto visit) {
    VisitBase(item, visit);
    visit("ItemId", item.ItemId);
    visit("ItemType", item.ItemType);
}

void VisitMembers(UnlockMechanicDescr& mechanic, auto visit) {
    VisitBase(mechanic, visit);
    visit("MechanicType", mechanic.MechanicType);
    visit("LastUnlockLevel", mechanic.LastUnlockLevel);
}

constexpr const char* STEPS = "UnlockStepDescrs";
constexpr const char* ITEMS = "UnlockItemDescrs";
constexpr const char* MECHANICS = "UnlockMechanicDescrs";
constexpr const char* NEXT_FROM = "NextUnlockFromLevel";

// An absent member leaves the value untouched, so the record's initialiser stands. Numbers and
// enums go through JsonToInt; the rest, bool among them, through the library's own conversion.
template <class T>
void ReadMember(const Json& record, const char* name, T& value) {
    const auto member = record.find(name);
    if (member == record.end()) return;
    if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        value = static_cast<T>(JsonToInt(*member));
    } else {
        member->get_to(value);
    }
}

template <class Descr>
Descrs<Descr> ReadArray(const Json& root, const char* arrayName) {
    Descrs<Descr> descrs;
    // Asking for the array type makes anything else under this name throw, where a plain loop
    // would walk an object's values.
    for (const Json& record : root.at(arrayName).get_ref<const Json::array_t&>()) {
        if (!record.is_object())
            throw std::runtime_error(std::string(arrayName) + " holds what is no record");
        descrs.push_back(MakeAsset<Descr>());
        VisitMembers(*descrs.back(), [&](const char* name, auto& value) { ReadMember(record, name, value); });
    }
    return descrs;
}

template <class Descr>
Json WriteArray(const Descrs<Descr>& descrs) {
    Json array = Json::array();
    for (const Asset<Descr>& descr : descrs) {
        // The reference is used up before the next emplace_back, which may move the elements.
        Json& record = array.emplace_back();
        VisitMembers(*descr, [&](const char* name, const auto& value) { record[name] = value; });
    }
    return array;
}

}  // namespace

Asset<Sprite> UnlockDescrBase::GetIcon() const { throw std::logic_error("GetIcon is not implemented"); }

// The loop runs to the end, so a later item replaces an earlier one: a step and two shown items
// give the second item. The first record is taken untested, so a list of one hidden item still
// gives that item. The pointer is borrowed from the list.
const UnlockDescrBase* NextUnlockShown(const Descrs<UnlockDescrBase>& next) {
    const UnlockDescrBase* shown = next.empty() ? nullptr : next.front().Get();
    for (const Asset<UnlockDescrBase>& each : next) {
        const auto* item = dynamic_cast<const UnlockItemDescr*>(each.Get());
        if (item && !item->HideInUnlockPanel) shown = item;
    }
    return shown;
}

// From 4 to an unlock at 8, level 5 gives 1 / 4 = 0.25. The result is not clamped: level 10 would
// give 1.5. The differences are taken in long long so that extreme levels cannot overflow.
float NextUnlockProgress(int level, int from, int unlockLevel) {
    const long long span = static_cast<long long>(unlockLevel) - from;
    return span > 0 ? static_cast<float>(static_cast<long long>(level) - from) / static_cast<float>(span) : 1;
}

UnlockDescription UnlockDescription::FromJson(std::string_view text) {
    const Json root = ParseJson(text);
    UnlockDescription description{ReadArray<UnlockStepDescr>(root, STEPS),
                                  ReadArray<UnlockItemDescr>(root, ITEMS),
                                  ReadArray<UnlockMechanicDescr>(root, MECHANICS)};
    ReadMember(root, NEXT_FROM, description.NextUnlockFromLevel);
    return description;
}

std::string UnlockDescription::ToJson() const {
    Json root;
    root[STEPS] = WriteArray(UnlockStepDescrs);
    root[ITEMS] = WriteArray(UnlockItemDescrs);
    root[MECHANICS] = WriteArray(UnlockMechanicDescrs);
    root[NEXT_FROM] = NextUnlockFromLevel;
    return DumpJson(root);
}

}  // namespace bauble
