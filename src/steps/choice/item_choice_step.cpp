/*
 * Runs a menu choice for the derived steps and swaps the shown model on each pick. RunItemChoice
 * opens the window and waits on a shared Choice record; onSelected, called by the menu, shows the
 * item through the virtual ShowItem and marks the choice done. Derived steps are expected to call
 * ReplaceModel from ShowItem and keep the node it returns, since the old one is destroyed.
 */
#include "steps/choice/item_choice_step.h"

#include "platform/base/log.h"
#include "platform/tweens/tween.h"
#include "progression/flow/game_manager.h"
#include "progression/hud/main_window.h"
#include "shell/sound/sound_manager.h"
#include "shell/sound/sounds_clip.h"
#include "shell/windows/ui_manager.h"
#include "steps/choice/choose_objective_window.h"

namespace bauble {
namespace {

// Each item shown drops onto its place.
constexpr float DROP_HEIGHT = 0.025f;
constexpr float DROP_SECONDS = 0.3f;

}  // namespace

Routine ItemChoiceStep::RunItemChoice(std::string windowKey, std::string title,
                                      Asset<HorizontalScrollMenuConfig> config, bool showsFirstRecord) {
    const Ref<MainWindow> hud = UIManager::Instance()->GetMainWindow().As<MainWindow>();
    const auto choice = std::make_shared<Choice>();
    const Ref<ChooseObjectiveWindow> window = hud->LoadWindow<ChooseObjectiveWindow>(windowKey);
    choice->window = window;
    window->SetMenuConfig(config);
    // The config must hold at least one record, because the first is read before the count is
    // checked.
    const int firstId = config->menuItemDatas.at(0).Id;
    if (config->menuItemDatas.size() < 2) {
        ShowItem(firstId);
        window->Destroy();
        co_return;
    }

    window->GetMenu()->SetTitle(title);
    window->ShowMenuTip(true);
    window->ShowObjectiveMenu(true);
    if (showsFirstRecord) ShowItem(firstId);
    // The callback owns a share of the choice, so a late pick does not touch freed memory once
    // this coroutine has ended.
    window->SetObjectiveMenuSelectedAction(
        [self = Ref<ItemChoiceStep>(this), choice](int id, const std::string&) {
            if (self) self->onSelected(choice, id);
        });
    // This must follow the callback's setting: the default pick is what sets isSelected, and
    // without it the player's first tap would only preview. The menu lists unlocked items first,
    // so its entry 0 may differ from the config's first record.
    window->SetCurrentObjectiveMenuItem(0);
    co_await WaitUntil([&] { return choice->isDone; });

    window->ShowObjectiveMenu(false);
    hud->HideTips();
    window->Destroy();
}

void ItemChoiceStep::onSelected(const std::shared_ptr<Choice>& choice, int id) {
    // The default pick only previews; the player's own pick ends the choice.
    if (choice->isSelected) {
        choice->window->ShowMenuTip(false);
        choice->isDone = true;
        SoundManager::Instance->PlaySFX(SoundsClip::choose_item, false);
    }
    ShowItem(id);
    choice->isSelected = true;
}

Ref<Node> ItemChoiceStep::ReplaceModel(Ref<Node> current, Ref<Node> model, Ref<Node> slot, GameItemType type,
                                       int id) {
    // Checked before anything is destroyed, so a bad id cannot leave the slot empty.
    if (!model) {
        Log::Error("ItemChoiceStep->ReplaceModel: no model [{} {}]", ToString(type), id);
        return current;
    }
    if (current) current->Destroy();
    const Ref<Node> copy = Instantiate(model, slot);
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalRotation(Quat());
    copy->SetLocalScale(Vec3(1));
    // The height falls from 0.025 to 0 in 0.3 seconds, bouncing at the end, and the copy comes to
    // rest at the slot's origin.
    Tween::Value(copy, DROP_HEIGHT, 0, DROP_SECONDS, [copy, slot](float height) {
        // The next step may take it over before it lands.
        if (copy->Parent() == slot) copy->SetLocalPosition({0, height, 0});
    }).SetEase(Ease::OutBounce);
    GameManager::Instance()->GameState().SetGameItemNotNew(type, id);
    return copy;
}

}  // namespace bauble
