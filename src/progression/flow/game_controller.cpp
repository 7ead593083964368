/*
 * Runs one day as a chain of coroutines. startGame waits for the customer to be accepted and for a
 * mechanic to be chosen, both skipped on level 0, and then loads the level's scene beside the
 * current one. The day ends through OnGameFinished, OnRetry or OnFailed, which report the
 * mission's end before they change retryType, because the report still needs the old value. The
 * two replays reload at once, while a finish first goes through the unlock panels and the
 * customers' reaction. retryType is static, so it survives the reload and reaches the next
 * MissionStartEvent.
 */
#include "progression/flow/game_controller.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/sdk/sdk.h"
#include "platform/tweens/tween.h"
#include "progression/analytics/send_event_manager.h"
#include "progression/customers/customer_window.h"
#include "progression/customers/customers_manager.h"
#include "progression/flow/choose_mechanic_window.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "progression/hud/main_window.h"
#include "progression/unlocks/unlock_panel_window.h"
#include "progression/upgrades/build_appear_control.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_util.h"
#include "shell/windows/ui_manager.h"

namespace bauble {
namespace {

constexpr float FADE_SECONDS = 0.7f;
constexpr float FADED_OUT_BRIGHTNESS = -100;

GameState& State() { return GameManager::Instance()->GameState(); }

// The level HUD, under which the unlock panels open; empty while some other window is the main one.
Ref<MainWindow> Hud() { return UIManager::Instance()->GetMainWindow().As<MainWindow>(); }

// Opens a panel under the HUD and waits for its done button; the panel goes once it has been pressed.
Routine ShowPanel(Ref<UnlockPanelWindow> panel) {
    // With no panel there is no button to press, so the routine returns rather than wait forever.
    if (!panel) co_return;
    Flag done;
    panel->SetDoneButtonClickAction(done.Setter());
    co_await done;
    panel->Destroy();
}

// Returns an empty Ref when there is no HUD. Callers test the result before filling the panel in,
// and ShowPanel passes over an empty one, so the day still reaches its reload.
Ref<UnlockPanelWindow> LoadPanel(const char* key) {
    const Ref<MainWindow> hud = Hud();
    if (!hud) {
        Log::Error("No level HUD to show the unlock panel {} on", key);
        return nullptr;
    }
    return hud->LoadWindow<UnlockPanelWindow>(key);
}

}  // namespace

void GameController::Start() {
    Input::SetMultiTouch(false);
    StartRoutine(startGame());
    // The flag is static and outlives scene reloads, so later days don't schedule the call again.
    // It is set when the call is scheduled, not when the banner appears.
    if (!isInvokedShowBanner) {
        Tween::DelayedCall(BANNER_DELAY, [] { Sdk::Get().ShowBanner(); });
        isInvokedShowBanner = true;
    }
}

Routine GameController::startGame() {
    // Kept for the whole day: unlockWindow and updateStepState later use it to ask what this level
    // unlocked.
    level = LevelManager::Instance()->currentLevel;
    if (!CustomersManager::Instance())
        Instantiate(GameUtil::LoadObjectByKey<Node>(CustomersManager::TEMPLATE_KEY));
    const Ref<CustomersManager> customers = CustomersManager::Instance();

    // Level 0 has no customer and no choice of mechanic; it goes straight to FIRST_LEVEL_SCENE.
    if (level > 0) {
        customers->EnableEnvironment();
        const Ref<CustomerWindow> window =
            UIManager::Instance()->LoadMainWindow<CustomerWindow>(CUSTOMER_WINDOW_KEY);
        window->Show();
        Flag accepted;
        window->acceptButtonEvent = accepted.Setter();
        co_await accepted;
        window->Hide();
    } else {
        customers->DisableEnvironment();
    }

    // Sent once the customer is accepted but before a mechanic is chosen. retryType still holds
    // what the last OnRetry or OnFailed left, or is empty after a finish.
    SendEventManager::Instance().MissionStartEvent(retryType);

    const char* sceneName = FIRST_LEVEL_SCENE;
    if (level > 0) {
        const Ref<ChooseMechanicWindow> choice =
            UIManager::Instance()->LoadMainWindow<ChooseMechanicWindow>(MECHANIC_WINDOW_KEY);
        SoundManager::Instance->PlaySFX("choose_paint_type", false);
        // The window offers only mechanics that have a scene; anything else is asked again.
        for (sceneName = nullptr; !sceneName;) {
            // Lives for one pass of the loop, so each pass must give the window a new setter
            // before it waits.
            Answer<MechanicType> chosen;
            choice->mechanicButtonAction = chosen.Setter();
            const MechanicType mechanic = co_await chosen;
            sceneName = getLevelName(mechanic);
            if (!sceneName) Log::Error("No level for the mechanic {}", int(mechanic));
        }
    }

    LoadAdditionLevel(sceneName);
    co_await NextFrame();
    customers->DisableEnvironment();
}

Ref<BuildAppearControl> GameController::BuildAppear() {
    // Only a successful search is kept; after an empty one the next call searches again.
    if (!m_BuildAppear) m_BuildAppear = Scenes::Find<BuildAppearControl>(Search::All);
    return m_BuildAppear;
}

// The level's unlocks are marked and the result is reported before the closing routine is started.
// That routine, not this method, reloads the scene.
void GameController::OnGameFinished(int stars, FinalObjectiveType jeweltype) {
    DecorateUpgradeSave::LevelEndState = true;
    updateStepState();
    SendEventManager::Instance().MissionCompleteEvent(stars > 0, retryType);
    // Cleared after the event has read it, so the next day doesn't start as a replay.
    retryType.clear();
    StartRoutine(afterGameFinished(stars, jeweltype));
    CustomersManager::Instance()->EnableEnvironment();
    // Changes only the saved number. currentLevel stays as it is, so NeedShowJewel still answers
    // for the day just played.
    LevelManager::Instance()->IncreaseSavedLevel();
}

// The saved level isn't raised, so the reload brings the same one back. COMPLETE_REPLAY is set
// after the event and becomes the start type of the coming attempt.
void GameController::OnRetry(int stars) {
    SendEventManager::Instance().MissionCompleteEvent(stars > 0, retryType);
    retryType = COMPLETE_REPLAY;
    LevelManager::Instance()->ReloadCurrentScene();
}

// Like OnRetry, but the mission is reported as not won, and the next attempt gets a start type of
// its own.
void GameController::OnFailed() {
    SendEventManager::Instance().MissionCompleteEvent(false, retryType);
    retryType = "grindReplay";
    LevelManager::Instance()->ReloadCurrentScene();
}

// The reload comes last because it ends this load of "Main", and with it the panels. Level 0 and a
// replayed game skip the jewel scene but still reload.
Routine GameController::afterGameFinished(int stars, FinalObjectiveType jeweltype) {
    co_await unlockWindow();
    if (LevelManager::Instance()->NeedShowJewel() && !CustomersManager::Instance()->isReplayGame)
        co_await ShowJewel(stars, jeweltype);
    LevelManager::Instance()->ReloadCurrentScene();
}

// Announces one kind of unlock, with mechanics before steps and steps before items, and only the
// first entry or item group of that kind. A level that unlocks both a mechanic and a step
// therefore shows just the mechanic. Level 0 shows the customer panel first, so it can show two
// panels in a row.
Routine GameController::unlockWindow() {
    if (level == 0) {
        const Ref<UnlockPanelWindow> panel = LoadPanel(UnlockPanelWindow::CUSTOMER_KEY);
        if (panel) panel->SetTypeName("");
        co_await ShowPanel(panel);
    }

    const GameState& state = State();
    if (const auto mechanics = state.GetUnlockedMechanicDescrs(level); !mechanics.empty()) {
        const Ref<UnlockPanelWindow> panel = LoadPanel(UnlockPanelWindow::KEY);
        if (panel) {
            panel->SetBannerText(UnlockPanelWindow::NEW_FEATURE);
            panel->SetUnlockMechanic(*mechanics.front());
            // An unlock file may name a mechanic that the game does not have.
            const char* typeName = getMechanicTypeName(mechanics.front()->MechanicType);
            panel->SetTypeName(typeName ? typeName : "");
        }
        co_await ShowPanel(panel);
        co_return;
    }
    if (const auto steps = state.GetUnlockedStepDescrs(level); !steps.empty()) {
        const Ref<UnlockPanelWindow> panel = LoadPanel(UnlockPanelWindow::KEY);
        if (panel) {
            panel->SetBannerText(UnlockPanelWindow::NEW_FEATURE);
            panel->SetUnlockStep(*steps.front());
            const char* typeName = getStepTypeName(steps.front()->StepType);
            panel->SetTypeName(typeName ? typeName : "");
        }
        co_await ShowPanel(panel);
        co_return;
    }
    const auto groups = groupUnlockItem(state.GetUnlockedItemDescrs(level));
    if (groups.empty()) co_return;
    const Ref<UnlockPanelWindow> panel = LoadPanel(UnlockPanelWindow::KEY);
    if (panel) {
        panel->SetBannerText(UnlockPanelWindow::NEW_ITEM);
        // Item panels take a whole group, so several items of one type share a single panel.
        panel->SetUnlockItems(groups.front().second);
        panel->SetTypeName("");
    }
    co_await ShowPanel(panel);
}

// PlayAnimOnEnd takes no arguments, so the result is put into the manager's fields before the
// call. The wait is a fixed time and doesn't follow the animation, so a change to the animation's
// length may need a change to SHOW_JEWEL_SECONDS.
Routine GameController::ShowJewel(int stars, FinalObjectiveType jeweltype) {
    const Ref<CustomersManager> customers = CustomersManager::Instance();
    customers->stars = stars;
    customers->jewelType = jeweltype;
    customers->PlayAnimOnEnd();
    co_await WaitSeconds(SHOW_JEWEL_SECONDS);
}

Routine GameController::fadeLoadScene(bool isShow) {
    const float from = Graphics::Brightness();
    const float to = isShow ? 0 : FADED_OUT_BRIGHTNESS;
    const auto fade = [from, to](float t) { Graphics::SetBrightness(Lerp(from, to, t)); };
    co_await Tween::Value(node, 0, 1, FADE_SECONDS, fade);
}

// Null means that the mechanic has no scene, and startGame's loop relies on it to ask again. A new
// mechanic needs a case here before it can be played.
const char* GameController::getLevelName(MechanicType type) {
    switch (type) {
        case MechanicType::Nut: return "Scenes/Levels/NutRing";
        case MechanicType::Spoon: return "Scenes/Levels/LineRing";
        case MechanicType::Bottle: return "Scenes/CreateJewel/CreateJewel";
        default: return nullptr;
    }
}

std::string GameController::getLevelName(int level) {
    const long long n = static_cast<long long>(level) + 1;
    if (n < 1 || n % 5 != 0) return "Scenes/Levels/Ring";
    const long long q = n / 5;
    return q % 2 == 0 || n < 10 ? "Scenes/Levels/CreateJewel" : "Scenes/Levels/NutRing";
}

const char* GameController::getMechanicTypeName(MechanicType type) {
    switch (type) {
        case MechanicType::Nut: return "HARDWARE JEWELRY";
        case MechanicType::Spoon: return "CULINARY JEWELRY";
        case MechanicType::Bottle: return "GLASS JEWELRY";
        default: return nullptr;
    }
}

// The match is exact and case-sensitive: "Cut" gives "CUT", while "cut" gives null, which
// unlockWindow turns into an empty name. The map is built at the first call, and its keys are
// views of string literals, so they stay valid.
const char* GameController::getStepTypeName(std::string_view stepType) {
    static const std::map<std::string_view, const char*> names = {{"Cut", "CUT"},
                                                                  {"Spray", "PAINTING"},
                                                                  {"GlitterySpray", "GLITTER SPRAY"},
                                                                  {"Marble", "MARBLE"},
                                                                  {"Decoration", "3D DECORATION"},
                                                                  {"Holder", "DIAMOND RING"},
                                                                  {"Signature", "ENGRAVE"},
                                                                  {"Pack", "PACKING"}};
    const auto found = names.find(stepType);
    return found == names.end() ? nullptr : found->second;
}

// Groups keep the order in which their types first appear, which matters because unlockWindow
// shows only the front one. Items of types Spray, Marble, Spray would give a Spray group of two,
// then a Marble group of one. The search is linear.
std::vector<std::pair<GameItemType, Descrs<UnlockItemDescr>>> GameController::groupUnlockItem(
    const Descrs<UnlockItemDescr>& items) {
    std::vector<std::pair<GameItemType, Descrs<UnlockItemDescr>>> groups;
    for (const Asset<UnlockItemDescr>& item : items) {
        auto group = std::ranges::find(groups, item->ItemType, &decltype(groups)::value_type::first);
        // insert returns an iterator to the new group; the old one can't be used, since the vector
        // may have moved its storage.
        if (group == groups.end()) group = groups.insert(groups.end(), {item->ItemType, {}});
        group->second.push_back(item);
    }
    return groups;
}

// A new spray or glitter spray marks the step that uses it as new; other item types change
// nothing. Two new sprays in one level just repeat the same call.
void GameController::updateStepState() const {
    GameState& state = State();
    for (const Asset<UnlockItemDescr>& item : state.GetUnlockedItemDescrs(level)) {
        if (item->ItemType == GameItemType::GlitterySpray)
            state.SetStepNewState("GlitterySpray", true, level);
        if (item->ItemType == GameItemType::Spray) state.SetStepNewState("Spray", true, level);
    }
}

// Additive, so that "Main" and this controller stay loaded to receive the level's end.
void GameController::LoadAdditionLevel(const std::string& sceneName) {
    Scenes::Load(sceneName, LoadMode::Additive);
}

}  // namespace bauble
