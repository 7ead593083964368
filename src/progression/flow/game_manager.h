#pragma once

#include "platform/scene/component.h"
#include "progression/unlocks/game_state.h"

namespace bauble {

// Owns the unlock state for one load of "Main". It must wake after the level counter.
class GameManager : public Component {
public:
    static Ref<GameManager> Instance() { return instance; }

    bauble::GameState& GameState() { return gameState; }

    int CoinCount() const;
    void SetCoinCount(int count);

    // `level` is a day, counted from 1.
    void SetLevelAndReload(int level);
    // Replaces the unlock file with the built-in schedule, which the next load of "Main" takes up.
    void GenDefaultConfig() { gameState.SaveDefault(); }

protected:
    void Awake() override;

private:
    static inline Ref<GameManager> instance;

    bauble::GameState gameState;
};

}  // namespace bauble
