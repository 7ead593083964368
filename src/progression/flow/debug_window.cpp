/*
 * Turns the typed text into a day and has the game manager jump there.
 */
#include "progression/flow/debug_window.h"

#include <sstream>
#include <stdexcept>

#include "progression/flow/game_manager.h"

namespace bauble {

void DebugWindow::OnConfirmButtonClicked() {
    std::istringstream text(levelInputField->Value());
    int day = 0;
    char surplus = 0;
    // The second read looks for leftovers: "12" passes, while "12a" and an empty field throw.
    if (!(text >> day) || text >> surplus) throw std::invalid_argument("Not a day's number: " + text.str());
    GameManager::Instance()->SetLevelAndReload(day);
}

}  // namespace bauble
