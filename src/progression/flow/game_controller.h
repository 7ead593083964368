#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "progression/unlocks/final_objective_type.h"
#include "progression/unlocks/unlock_description.h"

namespace bauble {

class BuildAppearControl;

// The flow of one load of "Main": the day's customer, the choice of mechanic and the level's own scene; then,
// once the level's controller reports its end, the save, the unlock panel, the customers' reaction and the
// reload that starts the next day. It must wake after the level counter and the game manager.
class GameController : public Component {
public:
    static constexpr const char* CUSTOMER_WINDOW_KEY = "UI_CustomerWindow";
    static constexpr const char* MECHANIC_WINDOW_KEY = "UI_ChooseMechanicWindow";
    static constexpr const char* FIRST_LEVEL_SCENE = "Scenes/Levels/NutRing";
    static constexpr const char* COMPLETE_REPLAY = "completeReplay";
    static constexpr float BANNER_DELAY = 0.3f;
    static constexpr float SHOW_JEWEL_SECONDS = 3.5f;

    // Reported as the next mission's start type in place of the level counter's; empty for none. A replay
    // sets it and a finish clears it. Lives for the process.
    static inline std::string retryType;
    // The banner has been asked for in this process.
    static inline bool isInvokedShowBanner = false;

    static Ref<GameController> Instance() { return instance; }

    // From the level's controller, once, when the jewel is done.
    void OnGameFinished(int stars, FinalObjectiveType jeweltype);
    // From the result window's Replay, with its stars minus one: plays the same level again.
    void OnRetry(int stars);
    void OnFailed();
    bool NeedShowFirstUnlockWindow() const { return false; }
    // The shop's decorations in the loaded scenes, found on first use.
    Ref<BuildAppearControl> BuildAppear();

protected:
    void Awake() override { instance = this; }
    void Start() override;

private:
    Routine startGame();
    Routine afterGameFinished(int stars, FinalObjectiveType jeweltype);
    Routine unlockWindow();
    Routine ShowJewel(int stars, FinalObjectiveType jeweltype);
    Routine fadeLoadScene(bool isShow);

    static const char* getLevelName(MechanicType type);
    static std::string getLevelName(int level);
    static const char* getMechanicTypeName(MechanicType type);
    static const char* getStepTypeName(std::string_view stepType);
    static std::vector<std::pair<GameItemType, Descrs<UnlockItemDescr>>> groupUnlockItem(
        const Descrs<UnlockItemDescr>& items);
    void updateStepState() const;
    static void LoadAdditionLevel(const std::string& sceneName);

    static inline Ref<GameController> instance;

    OptionalRef<BuildAppearControl> m_BuildAppear;
    // The level that this load of "Main" plays, read when the level routine begins.
    int level = 0;
};

}  // namespace bauble
