// The customers' characters. Each stands on its origin and faces its own +z.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bauble::people {

inline constexpr std::array<std::string_view, 9> CUSTOMERS = {"poppy", "amara", "mei",   "hazel", "theo",
                                                              "luna",  "priya", "sunny", "otto"};
inline constexpr std::array<std::string_view, 3> VIPS = {"vip_001", "vip_002", "vip_003"};

inline constexpr float HEIGHT = 1.6f;
// A counter no higher than this leaves every gesture in view.
inline constexpr float WAIST_HEIGHT = 0.7f;

// The key of the animator controller that moves any of them.
inline constexpr std::string_view CONTROLLER = "Customers/Controller";
// The hand-over show's: "Type" picks the jewel's kind, "Win" the mood and "AnimationIndex" the variant, and
// a "Type" of -1 then sets the reaction going.
inline constexpr std::string_view HAND_OVER_CONTROLLER = "Customers/HandOverController";
// A proposal of two: the triggers "ProposalSuccess", "ProposalFailed" and "Kiss", for either of them.
inline constexpr std::string_view PROPOSAL_CONTROLLER = "Customers/ProposalController";
inline constexpr std::string_view ANSWER_CONTROLLER = "Customers/AnswerController";
// One girl showing off a ring: the triggers "Success" and "Fail", then the float "ShowRingMotion" from 0 to
// 1 gives the time.
inline constexpr std::string_view SHOWCASE_CONTROLLER = "Customers/ShowcaseController";

inline std::string TemplateKey(std::string_view name) { return "Customers/" + std::string(name); }

}  // namespace bauble::people
