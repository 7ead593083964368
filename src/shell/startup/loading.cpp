#include "shell/startup/loading.h"

#include <utility>

#include "platform/scene/assets.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/tweens/tween.h"

namespace bauble {
namespace {

constexpr const char* MIGRATION_MARKER = "v0.1.9clear";
constexpr int FIRST_SKIN = 1;
constexpr float FILL_SECONDS = 0.5f;
// How long the loading scene stays after the main one may wake.
constexpr float HANDOVER_SECONDS = 0.1f;

void migrateSave() {
    if (Prefs::HasKey(MIGRATION_MARKER)) return;
    for (const char* key : {"OldLevel", "Level", "CoinCount"}) Prefs::DeleteKey(key);
    for (const char* tool : {"Saw", "Abraser", "Hammer"}) Prefs::SetInt(tool, FIRST_SKIN);
    Prefs::SetInt(MIGRATION_MARKER, 1);
}

}  // namespace

void Loading::Start() {
    migrateSave();
    StartRoutine(LoadMainScene());
}

Routine Loading::LoadMainScene() {
    const Asset<SceneLoad> asyncLoad = Scenes::Load("Main", LoadMode::Additive);
    asyncLoad->allowActivation = false;
    const Flag isDone;
    Tween::Value(node, 0, 1, FILL_SECONDS, [this](float t) { UpdateValue(t); }).OnComplete(isDone.Setter());

    // While the bar fills, the templates that the first frames of play need are built, one a frame, but not
    // in the frame that built the main scene, which is long already.
    for (bool wasReady = false;;) {
        co_await NextFrame();
        const bool isReady = asyncLoad->progress >= SceneLoad::READY;
        if (isDone.IsSet() && isReady) break;
        if (std::exchange(wasReady, isReady)) Assets::BuildOneAhead();
    }
    asyncLoad->allowActivation = true;
    co_await WaitSeconds(HANDOVER_SECONDS);

    Scenes::Unload(Scenes::Active());
    Sdk::Get().Setup();
}

Routine Loading::LoadMainScene2() {
    const Asset<SceneLoad> asyncLoad = Scenes::Load("Main");
    asyncLoad->allowActivation = false;
    for (int percent = 0; percent < 100;) {
        if (asyncLoad->progress >= SceneLoad::READY || percent < asyncLoad->progress * 100) ++percent;
        SetLoadingPercentage(percent / 100.f);
        co_await NextFrame();
    }
    asyncLoad->allowActivation = true;
}

}  // namespace bauble
