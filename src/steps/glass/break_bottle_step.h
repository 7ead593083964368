// The bottle break: three blows of the player's hammer, each at its own place on the chosen bottle, blow the
// shards there off it.
#pragma once

#include "progression/menus/horizontal_scroll_menu_config.h"
#include "steps/framework/abstract_step.h"
#include "steps/glass/broken_bottle.h"
#include "steps/glass/create_jewel_window.h"
#include "steps/glass/hammer.h"
#include "steps/items/item_lists.h"

namespace bauble {

class MainWindow;

class BreakBottleStep : public AbstractStep {
public:
    static constexpr int BREAK_COUNT = 3;

    Asset<HammerConfig> hammerConfig;
    // Not read: the skin is the one that the player chose in the shop.
    OptionalAsset<HorizontalScrollMenuConfig> hammerMenuConfig;
    Ref<Node> targetWrap;
    // Where the hammer's copy is made.
    Ref<Node> hammerSlot;

    COPIED_FIELDS(AbstractStep, hammerConfig, hammerMenuConfig, targetWrap, hammerSlot)

    EStep StepType() const override { return EStep::BreakBottle; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;

    // The hammer of the player's skin, at the first place.
    void chooseHammer();
    // Takes the hammer to a place over `time` seconds, by its position once it swings.
    Routine placeHammer(Ref<Node> place, float time);
    // The hammer of this level, once chosen.
    OptionalRef<bauble::Hammer> Hammer() const { return hammer; }
    // The blow being struck, from 0.
    int CurrentBreakCount() const { return currentBreakCount; }
    OptionalRef<bauble::BrokenBottle> BrokenBottle() const { return brokenBottle; }

protected:
    Ref<Node> GetTargetSlot() const override { return targetWrap; }
    void OnTargetChanged(Ref<Node> value, float time) override;

private:
    void Update() override;
    void onBreakBottle();
    void onBreakComplete();
    Routine breakAll();

    OptionalRef<bauble::Hammer> hammer;
    OptionalRef<MainWindow> mainWindow;
    bool isStarted = false;
    OptionalRef<bauble::BrokenBottle> brokenBottle;
    int currentBreakCount = 0;
    OptionalRef<CreateJewelWindow> createJewelWindow;
    OptionalRef<Node> target;
    float score = 0;
    bool isBreakComplete = false;
};

}  // namespace bauble
