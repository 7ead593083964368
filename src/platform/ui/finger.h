// Touching the screen and typing as a person does, for tests and the playthrough. Every call goes through
// the input queue and runs the frames that the game needs to see it. Points are screen pixels.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/input/input.h"
#include "platform/scene/node.h"

namespace bauble {

class Finger {
public:
    // `nextFrame` runs one frame of `frameSeconds`.
    Finger(std::function<void()> nextFrame, float frameSeconds)
        : nextFrame(std::move(nextFrame)), frameSeconds(frameSeconds) {}

    void Press(Vec2 point);
    // In a straight line at an even speed.
    void MoveTo(Vec2 point, float seconds = 0);
    void Release();
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
    // Presses, stays still that long and lets go.
    void Hold(Vec2 point, float seconds);
    // Touches nothing for that long, and for a frame at least.
    void Wait(float seconds);

    // These touch nothing and give false when the node is hidden, covered, off screen or a control that is
    // not interactable.
    [[nodiscard]] bool Press(Ref<Node> node);
    [[nodiscard]] bool Tap(Ref<Node> node);

    void Type(std::string text);
    void TapKey(Key key);

    float FrameSeconds() const { return frameSeconds; }
    // How many frames it has run.
    int Frames() const { return frames; }

private:
    void step();

    std::function<void()> nextFrame;
    float frameSeconds;
    int frames = 0;
};

}  // namespace bauble
