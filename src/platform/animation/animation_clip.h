#pragma once

#include <functional>

#include "platform/animation/pose.h"
#include "platform/base/asset.h"
#include "platform/base/curve.h"

namespace bauble {

enum class Loop { No, Yes };

// A motion, as a function of the seconds since its start:
//
//     MakeClip("nod", 1, Loop::Yes, [](Pose& pose, float time) {
//         pose.Turn("Head", {10 * std::sin(2 * PI * time), 0, 0});
//     });
struct AnimationClip {
    using Track = std::function<void(Pose&, float time)>;
    struct Cue {
        float time = 0;
        // Is given the animator's node.
        std::function<void(Ref<Node>)> call;
    };

    std::string name;
    float length = 1;
    // A clip that does not loop holds its last pose.
    Loop loop = Loop::No;
    std::vector<Track> tracks;
    // Called whenever the animator's current state passes their time.
    std::vector<Cue> events;

    // AddCurve("Tip", &Pose::GroupAlpha, curve)
    void AddCurve(std::string target, void (Pose::*property)(std::string_view, float), Curve curve) {
        tracks.push_back([=](Pose& pose, float time) { (pose.*property)(target, curve.Evaluate(time)); });
    }
    // The value is the curve's times `unit`: AddCurve("Lid", &Pose::Turn, curve, RIGHT)
    template <class Vector>
    void AddCurve(std::string target, void (Pose::*property)(std::string_view, Vector), Curve curve,
                  Vector unit) {
        tracks.push_back(
            [=](Pose& pose, float time) { (pose.*property)(target, unit * curve.Evaluate(time)); });
    }
    void AddEvent(float time, std::function<void(Ref<Node>)> call) {
        events.push_back({time, std::move(call)});
    }
};

inline Asset<AnimationClip> MakeClip(std::string name, float length, Loop loop,
                                     AnimationClip::Track track = {}) {
    auto clip = MakeAsset<AnimationClip>(AnimationClip{std::move(name), length, loop, {}, {}});
    if (track) clip->tracks.push_back(std::move(track));
    return clip;
}

}  // namespace bauble
