/*
 * Shows the bottle menu and swaps a fresh bottle model into the glass workpiece for each pick.
 * StartStep loads the window and waits, while the menu's callback runs onSelected, which calls
 * updateObjective. The two sides share a small Choice record, whose isDone flag lets StartStep go
 * on and close the window. The target must be set, with its JewelObjective, before StartStep runs.
 */
#include "steps/choice/choose_bottle_step.h"

#include "platform/base/log.h"
#include "progression/flow/game_manager.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "steps/framework/objectives.h"
#include "steps/glass/broken_bottle.h"
#include "steps/glass/create_jewel_window.h"

namespace bauble {
namespace {

// The menu settles in before the tip asks for a pick.
constexpr float TIP_DELAY = 0.1f;

}  // namespace

void ChooseBottleStep::SetTarget(Ref<Node> value) {
    target = value;
    OnTargetChanged(value, 0);
}

Routine ChooseBottleStep::StartStep() {
    const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    const Ref<CreateJewelWindow> window = hud->LoadWindow<CreateJewelWindow>("UI_CreateJewelWindow");
    window->SetMenuConfig(bottleMenuConfig);
    // The first record is read before the count is checked, so the config needs at least one. With
    // exactly one, it is applied without showing a menu.
    const int firstId = bottleMenuConfig->menuItemDatas.at(0).Id;
    if (bottleMenuConfig->menuItemDatas.size() < 2) {
        updateObjective(firstId);
        window->Destroy();
        co_return;
    }

    co_await WaitSeconds(TIP_DELAY);
    window->ShowMenu(true);
    const auto choice = std::make_shared<Choice>();
    choice->hud = hud;
    // The callback shares ownership of the choice, so a pick that arrives after StartStep has
    // returned still finds it valid.
    window->SetMenuSelectedAction([self = Ref<ChooseBottleStep>(this), choice](int id) {
        if (self) self->onSelected(choice, id);
    });
    window->SetCurrentMenuItem(0);
    hud->ShowTips("CHOOSE BOTTLE");
    co_await WaitUntil([&] { return choice->isDone; });

    window->ShowMenu(false);
    hud->HideTips();
    window->Destroy();
    co_await NextFrame();
}

void ChooseBottleStep::onSelected(const std::shared_ptr<Choice>& choice, int id) {
    // The first call only previews and sets isSelected; the next one finds the flag set and ends
    // the choice. Its bottle is still put in below, so the last pick wins.
    if (choice->isSelected) {
        choice->isDone = true;
        choice->hud->HideTips();
        SoundManager::Instance->PlaySFX(SoundsClip::choose_item, false);
    }
    updateObjective(id);
    GameManager::Instance()->GameState().SetGameItemNotNew(GameItemType::Bottle, id);
    choice->isSelected = true;
}

void ChooseBottleStep::updateObjective(int id) {
    const BottleItem* item = bottleConfig->GetItemById(id);
    // An unknown id leaves the previous model and its materials as they were.
    if (!item) {
        Log::Error("ChooseBottleStep->updateObjective: no bottle [{}]", id);
        return;
    }
    const Ref<Node> model = item->GetModelInstance();
    const Ref<JewelObjective> jewel = target->Get<JewelObjective>();
    jewel->SetModel(model);
    const Ref<BrokenBottle> bottle = model->Get<BrokenBottle>();
    jewel->PieceMaterial = bottle->JewelPieceMaterial;
    jewel->PolishMaterial = bottle->JewelPolishMaterial;
    jewel->PolishParticle = bottle->PolishParticle;
    jewel->LaserParticleColor = bottle->LaserParticleColor;
}

}  // namespace bauble
