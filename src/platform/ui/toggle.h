#pragma once

#include "platform/ui/control.h"

namespace bauble {

class Toggle;

// Of the toggles that name this group, switching one on switches the others off.
class ToggleGroup : public Component {
public:
    // Whether the one that is on may be switched off.
    bool allowSwitchOff = false;

    COPIED_FIELDS(Component, allowSwitchOff, members)

    // Empty when all are off.
    Ref<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    std::vector<OptionalRef<Toggle>> members;
};

class Toggle : public Control {
public:
    // Active exactly while the toggle is on.
    OptionalRef<Node> checkMark;
    // In a group, those that go off are told before the one that goes on.
    Event<bool> onValueChanged;

    COPIED_FIELDS(Control, checkMark, onValueChanged, isOn, group)

    bool IsOn() const { return isOn; }
    // Both work whether or not the toggle is interactable.
    void SetIsOn(bool value) { set(value, true); }
    void SetIsOnWithoutNotify(bool value) { set(value, false); }

    Ref<ToggleGroup> Group() const { return group; }
    // A toggle that joins while on switches the others off.
    void SetGroup(Ref<ToggleGroup> value);

    void OnPointerClick(const PointerEvent&) override;

protected:
    void Awake() override;

private:
    void set(bool value, bool notify);
    void joinGroup();
    std::vector<Ref<Toggle>> othersOn() const;
    void switchOthersOff(bool notify);

    bool isOn = false;
    OptionalRef<ToggleGroup> group;
};

}  // namespace bauble
