/*
 * Runs the game by itself, either for a number of days or through one scene, and turns the outcome
 * into an exit code. The constructor fixes the calendar, hands a scripted SDK to the game and
 * gathers the players; Play then loops, finding the player whose screen shows and giving it a
 * turn. Time passes through the finger, whose callback is step(): it advances the game a frame,
 * feeds the recording and the shots, and checks the balance and the day's unlocks. A stuck screen
 * ends the loop at once, while a fault noted by those checks is kept until the loop is over.
 */
#include "playthrough/playthrough.h"

#include <sys/resource.h>

#include <map>

#include "platform/base/calendar.h"
#include "platform/base/time.h"
#include "platform/render/graphics.h"
#include "platform/render/screen.h"
#include "platform/scene/assets.h"
#include "platform/scene/frame.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/canvas.h"
#include "playthrough/monkey.h"
#include "progression/coins/daily_reward_save.h"
#include "progression/flow/game_manager.h"
#include "progression/flow/level_manager.h"
#include "shell/utilities/local_storage_manager.h"
#include "shell/windows/ui_manager.h"
#include "steps/controllers/game_step_controller.h"
#include "steps/stage/delivery_rehearsal.h"
#include "steps/stage/ending_show_rehearsal.h"
#include "steps/stage/packing_rehearsal.h"

namespace bauble::playthrough {
namespace {

// Every run starts at this moment of the calendar, so that one seed leaves the same saves, dates included.
const DateTime FIRST_MOMENT(2026, 6, 1, 10, 0, 0);
// The preference that holds the balance, read as it is saved rather than through the game's cache.
constexpr const char* COIN_KEY = "CoinCount";

// Hands back the reference it was given, so the constructor can create the folder in its
// initializer list, before the storage is built on it.
const std::filesystem::path& madeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

// The developers' scene that plays each scene of --scene.
std::string_view FirstScene(const std::string& scene) {
    static const std::map<std::string_view, std::string_view> scenes = {
        {"ending-show", EndingShowRehearsal::SCENE},
        {"delivery", DeliveryRehearsal::SCENE},
        {"packing", PackingRehearsal::SCENE},
        {"single-scene", GameStepController::SCENE}};
    if (scene.empty()) return Game::FIRST_SCENE;
    // An unknown name throws std::out_of_range, which leaves the constructor, so no playthrough
    // comes of it.
    return scenes.at(scene);
}

// The most that the process has held in memory at once, as the system counts it.
long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes: 524288 becomes 512.
    return usage.ru_maxrss / 1024;
}

std::unique_ptr<ScriptedSdk> makeSdk(ScriptedSdk::Ads ads) {
    auto sdk = std::make_unique<ScriptedSdk>();
    sdk->SetAds(ads);
    return sdk;
}

}  // namespace

// The reference sdk is bound to the object and not to the pointer madeSdk, which is emptied
// further down. The shots' interval is a whole number of frames; a frame rate below SHOTS_A_SECOND
// would divide to 0, so it is raised to 1.
Playthrough::Playthrough(Options given)
    : options(std::move(given)),
      storage(madeFolder(options.data)),
      madeSdk(makeSdk(options.ads)),
      sdk(*madeSdk),
      recording(options.sound),
      finger([this] { step(); }, options.FrameSeconds()),
      shots(options.shots, std::max(1, options.fps / SHOTS_A_SECOND)) {
    // The calendar then moves with the stepped clock.
    Calendar::Set(FIRST_MOMENT);
    // Only a fresh install is sure to play the shipped schedule.
    freshInstall = !Files::Exists(
        LocalStorageManager::Instance().getStoragePath(GameState::UNLOCK_DESCRIPTION_FILENAME));
    Graphics::StartOffscreen(options.width, options.height);
    // Ownership of the SDK passes to the game here. The object itself stays where it is, so sdk
    // remains valid for as long as the game keeps it.
    game.emplace(std::move(madeSdk), options.seed, FirstScene(options.scene));
    players = Players::Make();
}

Playthrough::~Playthrough() = default;

// Counts from 0, and gives -1 while there is no level manager; callers test for a negative level
// before they trust it.
int Playthrough::Level() const {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->currentLevel : -1;
}

void Playthrough::Wait(float seconds) { finger.Wait(seconds); }

void Playthrough::step() {
    // With runFrame set, that callback stands in for advancing the game and no shots are taken,
    // but the recording and the checks below still run.
    if (runFrame) {
        runFrame(part, options.FrameSeconds());
    } else {
        // Asked before the frame, since the waiting pictures must be told to draw ahead of it and
        // a screenshot needs a frame that was drawn. The shots hear of undrawn frames too, with a
        // null picture.
        const bool drawn = shots.WantsFrame();
        if (drawn) Canvas::DrawEveryWaitingPictureNext();
        Frame::Advance(options.FrameSeconds(), drawn ? Frame::Draw::Yes : Frame::Draw::No);
        shots.Ran(drawn ? Graphics::Screenshot() : nullptr);
    }
    recording.Ran(options.FrameSeconds());
    if (firstLevel < 0) firstLevel = Level();
    checkDay();
    // missingSeen outlives the call, so an asset is reported once, at the place where it was
    // missed. With 2 seen and 5 in the list, entries 2, 3 and 4 are printed.
    for (const std::vector<std::string>& missing = Assets::Missing(); missingSeen < missing.size();
         ++missingSeen)
        fmt::print(stderr, "Missing asset {} {}\n", missing[missingSeen], where());
}

void Playthrough::checkDay() {
    // The first fault is kept and later ones do not replace it; the run goes on, and Play reports
    // it at the end.
    if (const int coins = Prefs::GetInt(COIN_KEY); coins < 0 && fault.empty())
        fault = fmt::format("The balance is {} {}", coins, where());
    const Ref<GameManager> manager = GameManager::Instance();
    // Called after each frame, but the schedule is compared once per change of level, and not
    // before the game manager exists.
    if (!manager || Level() == checkedLevel) return;
    checkedLevel = Level();
    if (!freshInstall || !fault.empty()) return;
    if (!schedule) schedule.emplace();
    if (const std::string differences = schedule->Differences(manager->GameState(), checkedLevel);
        !differences.empty())
        fault = fmt::format("Day {} is not as the unlock schedule says: {}", checkedLevel + 1, differences);
}

// The first player in the list that finds its screen wins, so the list's order decides between
// screens shown together. While input is blocked the loop stops at the first rank other than Ads,
// so ad players are reached only ahead of the rest. An empty pair means that nobody has a turn.
std::pair<Player*, Ref<Node>> Playthrough::showing() const {
    for (const auto& [rank, player] : players) {
        if (Input::IsBlocked() && rank != Rank::Ads) break;
        if (const Ref<Node> screen = player->Find()) return {player.get(), screen};
    }
    return {};
}

bool Playthrough::finished() const {
    if (!options.scene.empty()) {
        // A level scene is over once it has saved the next level.
        if (Scenes::Find<GameStepController>()) {
            const Ref<LevelManager> levels = LevelManager::Instance();
            return levels && levels->SavedLevel() > levels->currentLevel;
        }
        const Ref<Rehearsal> rehearsal = Rehearsal::Current();
        return rehearsal && rehearsal->IsOver();
    }
    // From level 0 with 3 days, the run ends when level 3 is reached. The first test keeps it
    // going until a level is known.
    return firstLevel >= 0 && Level() >= firstLevel + options.days;
}

std::string Playthrough::where() const {
    const int level = Level();
    std::string place = level < 0 ? "before the first day" : fmt::format("on day {}", level + 1);
    if (!options.scene.empty()) {
        const Ref<Rehearsal> rehearsal = Rehearsal::Current();
        place = "in the scene " + options.scene;
        if (rehearsal && !rehearsal->Playing().empty()) place += " (" + rehearsal->Playing() + ")";
    }
    if (partScreen)
        return place + " at the " + part + (waitingFor.empty() ? "" : ", waiting for " + waitingFor);
    return place + (part == "ad" ? " during an ad" : " between screens");
}

// Records the reason and a picture but does not stop the run; the caller has to leave the loop.
void Playthrough::fail(std::string why) {
    failure = fmt::format("Stuck {}: {}", where(), why);
    if (!partScreen) {
        const Ref<UIManager> windows = UIManager::Instance();
        const Ref<UIWindow> main = windows ? windows->GetMainWindow() : nullptr;
        failure += fmt::format("; no player knows what shows (active scene {}, main window {})",
                               Scenes::Active(), main ? main->node->name : "none");
    }
    if (!Assets::Missing().empty()) failure += "; the last asset missed: " + Assets::Missing().back();
    Canvas::DrawEveryWaitingPictureNext();
    // A step of zero time draws the screen as it stands, so the picture shows the moment at which
    // the run stuck.
    Frame::Advance(0, Frame::Draw::Yes);
    const std::filesystem::path picture =
        (options.shots.empty() ? options.data : options.shots) / "stuck.png";
    failure += Shots::Save(*Graphics::Screenshot(), picture) ? "; picture in " + picture.string()
                                                             : "; no picture could be written";
}

int Playthrough::Play() {
    // The monkey's moves run frames through the same finger, so step() may already have set
    // firstLevel by the time it is done.
    Monkey(finger, options.seed).Play(options.monkey, Screen::Size());
    // The days are counted from where the monkey left the game, which may have finished one.
    if (options.monkey > 0 && Level() >= 0) firstLevel = Level();
    // Claims of an earlier run that were not yet paid are paid as the sign-ins are read.
    DailyRewardSave::GetInstance();
    // Opened after those payments, so that they belong to the opening balance.
    OpenAccount(DailyRewardSave::CoinCount());
    const double limit = Time::UnscaledNow() + MOST_SECONDS_A_DAY * options.days;
    while (!finished()) {
        const auto [player, screen] = showing();
        const std::string name = player ? std::string(player->Name()) : Input::IsBlocked() ? "ad" : "between";
        // The same player on a new screen counts as a new part, which restarts the clock for being
        // stuck and clears what was waited for.
        if (name != part || screen != partScreen) {
            part = name;
            partScreen = screen;
            partStart = Time::UnscaledNow();
            waitingFor.clear();
            shots.BeginPart(name);
        }
        // A screen that pays or is paid for, such as a shop where much is bought at once, is not stuck.
        if (const int balance = Prefs::GetInt(COIN_KEY); balance != partBalance) {
            partBalance = balance;
            partStart = Time::UnscaledNow();
        }
        const double lasted = Time::UnscaledNow() - partStart;
        // Time with no player to act has its own limit, apart from that of a screen that has one.
        if (lasted > (player ? STUCK_ON_SCREEN_SECONDS : STUCK_BETWEEN_SECONDS)) {
            fail(fmt::format("nothing changed for {:.0f} s", lasted));
            break;
        }
        if (Time::UnscaledNow() > limit) {
            fail(fmt::format("{} days took more than {:.0f} s", options.days,
                             MOST_SECONDS_A_DAY * options.days));
            break;
        }
        // A turn that runs no frame would leave the clock still, and the loop would spin without
        // ever reaching a limit. The count before and after tells such a turn, or a lack of any
        // player, and the finger then waits instead.
        const int before = finger.Frames();
        try {
            if (player && onTurn) onTurn(part, screen);
            if (player) player->Play(*this, screen);
        } catch (const std::exception& error) {
            // An exception from a player, or from onTurn before it, becomes a failure with a place
            // and a picture rather than ending the process.
            fail(fmt::format("its player failed: {}", error.what()));
            break;
        }
        if (finger.Frames() == before) finger.Wait(0);
    }
    shots.EndPart();

    // From here the first reason found is the one reported: being stuck, then a fault from the
    // daily checks, the coins, logged faults and missing assets.
    if (failure.empty()) failure = fault;
    if (failure.empty() && options.scene.empty()) {
        try {
            CheckCoins("the last day");
        } catch (const std::exception& error) {
            failure = error.what();
        }
    }
    // Faults counted before this run are taken off: 5 now and 3 before make 2.
    if (const int faults = Faults::Count() - faultsBefore; failure.empty() && faults > 0)
        failure = fmt::format("{} faults; game.log has them", faults);
    if (failure.empty() && !Assets::Missing().empty())
        failure = fmt::format("{} missing assets, the first {}", Assets::Missing().size(),
                              Assets::Missing().front());
    if (!failure.empty()) {
        fmt::print(stderr, "{}\n", failure);
        return EXIT_FAILURE;
    }
    if (!options.scene.empty())
        fmt::print("Played the scene {} in {} frames\n", options.scene, finger.Frames());
    else
        fmt::print("Played {} day{} from day {} in {} frames; coins: {}\n", options.days,
                   options.days == 1 ? "" : "s", firstLevel + 1, finger.Frames(), Account());
    fmt::print("Peak resident memory: {} MB\n", PeakResidentMegabytes());
    return EXIT_SUCCESS;
}

}  // namespace bauble::playthrough
