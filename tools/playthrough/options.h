// What build/playthrough is asked to do.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/sdk/scripted_sdk.h"
#include "progression/unlocks/mechanic_type.h"

namespace bauble::playthrough {

struct Options {
    std::filesystem::path data;
    int days = 1;
    uint64_t seed = 1;
    int width = 540;
    int height = 960;
    int fps = 60;
    // Taken whenever unlocked; without them the players take what is unlocked in turn.
    std::optional<MechanicType> mechanic;
    std::string paint;
    std::string finish;
    // Missed cuts a day, from day 2 on.
    int miss = 0;
    ScriptedSdk::Ads ads = ScriptedSdk::Ads::Local;
    // Also claim, buy and browse.
    bool meta = false;
    // Times to press Replay where a result offers it, before pressing Next.
    int replays = 0;
    // Frames of random touches before the players begin.
    int monkey = 0;
    std::string scene;
    // Where the pictures go; empty for none.
    std::filesystem::path shots;
    // Where the sound goes, as a WAV file; empty for none.
    std::string sound;

    float FrameSeconds() const { return 1.f / static_cast<float>(fps); }
};

// The scenes that no day leads to, which --scene plays; each such scene adds its name here.
inline constexpr std::array<std::string_view, 4> PLAYABLE_SCENES{"ending-show", "delivery", "packing",
                                                                 "single-scene"};

// What the command line asked for: a run, the usage, or a mistake described in one line.
struct Help {};
using Request = std::variant<Options, Help, std::string>;

// The arguments without the program's name.
Request ParseOptions(std::span<const std::string> arguments);

extern const char* const USAGE;

}  // namespace bauble::playthrough
