#pragma once

#include <memory>

#include "progression/menus/horizontal_scroll_menu_config.h"
#include "progression/unlocks/game_item_type.h"
#include "steps/framework/abstract_step.h"

namespace bauble {

class ChooseObjectiveWindow;

// What the nut and the spoon choices share: the player picks the level's workpiece from a menu. Item 0 is
// previewed at first; the player's first tap, on any unlocked item, previews that one and ends the choice.
class ItemChoiceStep : public AbstractStep {
protected:
    // Shows the item of that id as the workpiece and marks it no longer new.
    virtual void ShowItem(int id) = 0;

    // The choice in a copy of the window `windowKey` under the HUD. A config of fewer than two records picks
    // the first at once. The spoon choice shows its first record before the default preview replaces it.
    Routine RunItemChoice(std::string windowKey, std::string title, Asset<HorizontalScrollMenuConfig> config,
                          bool showsFirstRecord);

    // Puts a new copy of the model in the slot, with the slot's pose, in place of `current`, and marks the
    // item no longer new. Without a model, as for an id that the list does not hold, it logs and keeps
    // `current`.
    static Ref<Node> ReplaceModel(Ref<Node> current, Ref<Node> model, Ref<Node> slot, GameItemType type,
                                  int id);

private:
    struct Choice {
        bool isSelected = false;
        bool isDone = false;
        Ref<ChooseObjectiveWindow> window;
    };

    void onSelected(const std::shared_ptr<Choice>& choice, int id);
};

}  // namespace bauble
