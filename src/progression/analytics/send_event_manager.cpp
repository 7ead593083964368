/*
 * Turns game progress into analytics events for the SDK. Mission events go through its mission
 * calls, the others through Send as usage events. Mission numbers come from the level manager at
 * the moment of sending, and the mini-level number is a static counter that mission events reset
 * and new steps advance.
 */
#include "progression/analytics/send_event_manager.h"

#include "platform/sdk/sdk.h"
#include "progression/flow/level_manager.h"

namespace bauble {
namespace {

int MissionId() { return LevelManager::Instance()->currentLevel + 1; }

AnalyticsParams MissionParams(const std::string& startType) {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return {{"missionType", std::string(levels->IsVipLevel() ? "VIP" : "levels")},
            {"missionStartedType", startType.empty() ? std::string(levels->GetStartType()) : startType}};
}

void Send(std::string name, AnalyticsParams params = {}) {
    Sdk::Get().LogEvent({AnalyticsTargets::Usage, std::move(name), std::move(params)});
}

void SendMiniLevel(std::string event, int id, const std::string& name) {
    Send(std::move(event), {{"missionID", MissionId()}, {"miniMissionID", id}, {"miniMissionName", name}});
}

}  // namespace

SendEventManager& SendEventManager::Instance() {
    static SendEventManager m_instance;
    return m_instance;
}

void SendEventManager::MissionStartEvent(const std::string& startType) {
    // The first step that counts up is then number 1 of this mission.
    miniMissionId = 0;
    Sdk::Get().MissionStarted(MissionId(), MissionParams(startType));
}

void SendEventManager::MissionCompleteEvent(bool win, const std::string& startType) {
    miniMissionId = 0;
    AnalyticsParams params = MissionParams(startType);
    params["missionID"] = MissionId();
    params["CompletedType"] = std::string(win ? "win" : "fail");
    Sdk::Get().MissionComplete(params);
    if (win) return;

    // A loss is sent twice, as a completed mission with "fail" and as a failed one. With
    // currentLevel 4 the second carries missionID 5, and missionName "level5" in place of
    // CompletedType.
    params.erase("CompletedType");
    params["missionName"] = fmt::format("level{}", MissionId());
    Sdk::Get().MissionFailed(params);
}

// Two new steps and a retry of the second are sent as 1, 2 and 2.
void SendEventManager::MiniLevelStarted(const std::string& _name, bool autoIncr) {
    if (autoIncr) ++miniMissionId;
    SendMiniLevel("miniLevelStarted", miniMissionId, _name);
}

void SendEventManager::MiniLevelCompleted(const std::string& _name) {
    SendMiniLevel("miniLevelCompleted", miniMissionId, _name);
}

void SendEventManager::GalleryOpened() { Send("galleryOpened"); }

void SendEventManager::PictureClicked(int id) { Send("pictureClicked", {{"pictureID", id}}); }

// With currentLevel 4 the current mission is 5, and the last one, sent here, is 4.
void SendEventManager::OpenSkinShop() { Send("storeOpen", {{"lastMissionID", MissionId() - 1}}); }

void SendEventManager::SkinPurchase(int _ItemID, const std::string& _ItemName, int _coins) {
    Send("store_Item_Purchase", {{"ItemID", _ItemID}, {"ItemName", _ItemName}, {"coins", _coins}});
}

}  // namespace bauble
