/*
 * Switches toggles on and off and keeps their group in step. Clicks and both setters end in `set`,
 * which turns the other members off through their own `set`; `joinGroup` does the same for a
 * toggle that arrives while on.
 */
#include "platform/ui/toggle.h"

namespace bauble {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (Ref<Toggle> member : members) {
        if (member && member->IsOn()) return member;
    }
    return nullptr;
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    if (group) std::erase_if(group->members, [this](Ref<Toggle> member) { return member.Get() == this; });
    group = value;
    joinGroup();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Answers()) SetIsOn(!isOn);
}

void Toggle::Awake() {
    if (checkMark) checkMark->SetActive(isOn);
    // A copy names its original's group, which does not know it yet.
    joinGroup();
}

void Toggle::set(bool value, bool notify) {
    if (value == isOn) return;
    // With A alone on, switching A off finds no other member on and is refused. When B goes on,
    // its `isOn` is already true by the time A is told to go off, so A obeys.
    if (!value && group && !group->allowSwitchOff && othersOn().empty()) return;
    isOn = value;
    if (checkMark) checkMark->SetActive(isOn);
    if (isOn) switchOthersOff(notify);
    if (notify) onValueChanged.Raise(isOn);
}

void Toggle::joinGroup() {
    if (!group) return;
    auto& members = group->members;
    // Removing this toggle first keeps a repeated join from listing it twice.
    std::erase_if(members, [this](Ref<Toggle> member) { return !member || member.Get() == this; });
    members.push_back(Ref(this));
    if (isOn) switchOthersOff(true);
}

std::vector<Ref<Toggle>> Toggle::othersOn() const {
    std::vector<Ref<Toggle>> others;
    if (!group) return others;
    for (Ref<Toggle> member : group->members) {
        if (member && member.Get() != this && member->isOn) others.push_back(member);
    }
    return others;
}

void Toggle::switchOthersOff(bool notify) {
    for (Ref<Toggle> other : othersOn()) other->set(false, notify);
}

}  // namespace bauble
