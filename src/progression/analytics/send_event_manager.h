#pragma once

#include <string>

namespace bauble {

// Builds and sends the game's analytics events. A mission is a day, and a mini-level one of its steps.
class SendEventManager {
public:
    static SendEventManager& Instance();

    // An empty start type stands for the level counter's own.
    void MissionStartEvent(const std::string& startType);
    void MissionCompleteEvent(bool win, const std::string& startType);
    // A retried step passes false, and so keeps its number.
    void MiniLevelStarted(const std::string& _name, bool autoIncr);
    void MiniLevelCompleted(const std::string& _name);

    void GalleryOpened();
    void PictureClicked(int id);
    void OpenSkinShop();
    void SkinPurchase(int _ItemID, const std::string& _ItemName, int _coins);

    // For a game begun anew in the same process, as each test is.
    static void ForgetMiniLevels() { miniMissionId = 0; }

private:
    static inline int miniMissionId = 0;
};

}  // namespace bauble
