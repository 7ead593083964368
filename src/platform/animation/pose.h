#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/node.h"

namespace bauble {

// Something of a node that clips can drive, as up to four numbers. Content may define more, as constants.
struct AnimatedProperty {
    Vec4 (*read)(Node&);
    void (*write)(Node&, Vec4);
    bool isRotation = false;
};

// What a clip writes to. A target is a path from the animator's node, or else the name of any descendant; ""
// is the node itself, and one that does not exist is passed over. A property's rest is its value when it was
// first driven: it goes back there when no playing clip drives it, and is then left alone.
class Pose {
public:
    // Local values. Angles are Euler angles.
    void Position(std::string_view target, Vec3 position);
    void Rotation(std::string_view target, Vec3 angles);
    void Rotation(std::string_view target, const Quat& rotation);
    void Scale(std::string_view target, Vec3 scale);
    void Active(std::string_view target, bool active);

    // Relative to the rest.
    void Move(std::string_view target, Vec3 offset);
    void Turn(std::string_view target, Vec3 angles);
    void Grow(std::string_view target, Vec3 factor);

    // Of the target's UiRect, Graphic, Image and CanvasGroup. Slide is relative to the anchored rest.
    void AnchoredPosition(std::string_view target, Vec2 position);
    void Slide(std::string_view target, Vec2 offset);
    void SizeDelta(std::string_view target, Vec2 size);
    void GraphicColor(std::string_view target, Color color);
    void GraphicAlpha(std::string_view target, float alpha);
    void FillAmount(std::string_view target, float amount);
    void GroupAlpha(std::string_view target, float alpha);

    void Set(std::string_view target, const AnimatedProperty& property, Vec4 value);

private:
    friend class Animator;

    struct Channel {
        const AnimatedProperty* property;
        Vec4 rest;
        // From the clip that is being sampled.
        std::optional<Vec4> written;
        // Over the clips mixed so far.
        Vec4 sum;
        float weight = 0;
        bool wasDriven = false;
    };
    struct Target {
        Ref<Node> node;
        std::vector<Channel> channels;
    };

    // Null for a target that does not exist.
    Channel* find(std::string_view target, const AnimatedProperty& property);
    // Takes what has been written since the last call into the mixture.
    void mix(float weight);
    // Gives the mixture to the nodes and begins a new one.
    void apply();

    Ref<Node> root;
    std::map<std::string, Target, std::less<>> targets;
};

}  // namespace bauble
