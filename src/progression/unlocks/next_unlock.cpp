/*
 * Fills the next-unlock widgets from the game state, hiding them all when the list of coming
 * unlocks is empty.
 */
#include "progression/unlocks/next_unlock.h"

#include "progression/flow/game_manager.h"

namespace bauble::NextUnlock {

std::optional<Span> Show(int level, Ref<ProgressBar> bar, Ref<Image> icon, Ref<Node> oneIconContainer,
                         Ref<Node> twoIconContainer, const UnlockConfig& config) {
    GameState& state = GameManager::Instance()->GameState();
    const Descrs<UnlockDescrBase> list = state.GetNextUnlockDescr(level);
    const int from = state.GetNextUnlockFromLevel();
    // Hidden first, so that the early return leaves no old icon showing.
    oneIconContainer->SetActive(false);
    twoIconContainer->SetActive(false);
    if (list.empty()) {
        bar->node->SetActive(false);
        return std::nullopt;
    }
    oneIconContainer->SetActive(true);
    const UnlockDescrBase* shown = NextUnlockShown(list);
    icon->sprite = shown ? config.GetSpriteBy(*shown) : nullptr;
    bar->node->SetActive(true);
    // The list's entries share one level, so the first speaks for all.
    const int unlockLevel = list.front()->UnlockLevel;
    // The level itself is not finished yet, so level 3 counts as 2.
    bar->SetProgress(NextUnlockProgress(level - 1, from, unlockLevel), false);
    return Span{from, unlockLevel};
}

}  // namespace bauble::NextUnlock
