/*
 * Builds one state machine out of clips that the caller makes on demand, so that different
 * animators can follow the same parameters. For each kind, mood and variant it asks for a look and
 * a reaction, and chains the two after the shared waiting state. Nothing leads out of a reaction,
 * so the machine runs through once.
 */
#include "content/steps/stage/hand_over_states.h"

#include "steps/stage/ending_show.h"

namespace bauble::stage {
namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr int JEWEL_KINDS = 3;

}  // namespace

Asset<AnimatorController> HandOverController(Asset<AnimationClip> waiting, const HandOverClip& clip) {
    auto controller = MakeAsset<AnimatorController>();
    // 0 is a real kind, so the parameter has to begin at NO_TYPE for the machine to keep waiting.
    controller->defaults[EndingShow::TYPE_PARAMETER] = float(EndingShow::NO_TYPE);
    const std::string wait = controller->AddState(std::move(waiting)).name;
    for (int type = 0; type < JEWEL_KINDS; ++type) {
        for (const bool win : {false, true}) {
            for (int variant = 0; variant < EndingShow::VARIANTS; ++variant) {
                // Clips of several variants can share a name, as "closer" does, so each state gets
                // its own, such as "look_1_win_2", for the transitions to refer to.
                const std::string name = fmt::format("{}_{}_{}", type, win ? "win" : "lose", variant);
                AnimatorState& look = controller->AddState(clip(type, win, variant, false), FADE_SECONDS);
                look.name = "look_" + name;
                AnimatorState& reaction = controller->AddState(clip(type, win, variant, true), FADE_SECONDS);
                reaction.name = "react_" + name;
                // As the show computes it, so that the two agree to the last bit.
                const float index = static_cast<float>(variant) / EndingShow::VARIANTS;
                controller->transitions.push_back(
                    {.from = wait,
                     .to = look.name,
                     .conditions = {{EndingShow::TYPE_PARAMETER, float(type)},
                                    {EndingShow::WIN_PARAMETER, win ? 1.f : 0.f},
                                    {EndingShow::ANIMATION_INDEX_PARAMETER, index}}});
                controller->transitions.push_back(
                    {.from = look.name,
                     .to = reaction.name,
                     .conditions = {{EndingShow::TYPE_PARAMETER, float(EndingShow::NO_TYPE)}}});
            }
        }
    }
    return controller;
}

}  // namespace bauble::stage
