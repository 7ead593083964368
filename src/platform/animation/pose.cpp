/*
 * Gathers the values that clips write, mixes them by weight and gives the result to the nodes. The
 * named setters lead to find(), which makes a channel for each target and property at first use
 * and reads its rest there. The order matters: a clip writes, mix() takes its values into the
 * sums, and after the last clip apply() fills the missing weight with the rest, writes to the
 * nodes and clears the sums.
 */
#include "platform/animation/pose.h"

#include <utility>

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"

namespace bauble {
namespace {

Vec4 Packed(const Quat& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
// The constructor takes w first, though it is packed last. A weighted sum of rotations is not of
// unit length, hence the normalizing.
Quat Unpacked(Vec4 value) { return glm::normalize(Quat(value.w, value.x, value.y, value.z)); }

// A rotation has two spellings, and only those on the same side can be averaged.
Vec4 Weighted(const AnimatedProperty& property, Vec4 value, float weight, Vec4 sum) {
    // With a sum of (0, 0, 0, 0.5), a value of (0, 0, 0, -1) at weight 0.5 is turned round and
    // brings w to 1; added as it stands it would cancel the sum to 0. The first value meets an
    // empty sum, where the dot product is 0, and keeps its sign.
    return value * (property.isRotation && glm::dot(value, sum) < 0 ? -weight : weight);
}

// A path wins over a name. Among descendants of the same name the first in the subtree's order is
// taken, and the root is left out of that search, as "" already stands for it.
Ref<Node> Resolve(Ref<Node> root, std::string_view target) {
    if (target.empty()) return root;
    if (Ref<Node> atPath = root->Find(target)) return atPath;
    for (Ref<Node> node : root->Subtree()) {
        if (node != root && node->name == target) return node;
    }
    return nullptr;
}

// Channels are told apart by the address of their property, so each of these must stay a single
// object that outlives the poses using it.
const AnimatedProperty POSITION{[](Node& node) { return Vec4(node.LocalPosition(), 0); },
                                [](Node& node, Vec4 value) { node.SetLocalPosition(value); }};
const AnimatedProperty ROTATION{[](Node& node) { return Packed(node.LocalRotation()); },
                                [](Node& node, Vec4 value) { node.SetLocalRotation(Unpacked(value)); }, true};
const AnimatedProperty SCALE{[](Node& node) { return Vec4(node.LocalScale(), 0); },
                             [](Node& node, Vec4 value) { node.SetLocalScale(value); }};
// Activity is mixed as a number and then cut at a half: an active clip at weight 0.75 over an
// inactive rest gives 0.75 and shows the node, while exactly 0.5 hides it.
const AnimatedProperty ACTIVE{[](Node& node) { return Vec4(node.IsActiveSelf() ? 1.f : 0.f); },
                              [](Node& node, Vec4 value) { node.SetActive(value.x > 0.5f); }};
// This and the properties below go through a component, which the target node must have.
const AnimatedProperty ANCHORED_POSITION{
    [](Node& node) { return Vec4(node.Get<UiRect>()->AnchoredPosition(), 0, 0); },
    [](Node& node, Vec4 value) { node.Get<UiRect>()->SetAnchoredPosition(value); }};
const AnimatedProperty SIZE_DELTA{[](Node& node) { return Vec4(node.Get<UiRect>()->SizeDelta(), 0, 0); },
                                  [](Node& node, Vec4 value) { node.Get<UiRect>()->SetSizeDelta(value); }};
const AnimatedProperty GRAPHIC_COLOR{[](Node& node) { return node.Get<Graphic>()->color.ToVec4(); },
                                     [](Node& node, Vec4 value) {
                                         node.Get<Graphic>()->color = {value.r, value.g, value.b, value.a};
                                     }};
// Shares its field with GRAPHIC_COLOR but has its own channel. When both are driven, the channel
// that was made later is written last and decides the alpha.
const AnimatedProperty GRAPHIC_ALPHA{[](Node& node) { return Vec4(node.Get<Graphic>()->color.a); },
                                     [](Node& node, Vec4 value) { node.Get<Graphic>()->color.a = value.x; }};
const AnimatedProperty FILL_AMOUNT{[](Node& node) { return Vec4(node.Get<Image>()->fillAmount); },
                                   [](Node& node, Vec4 value) { node.Get<Image>()->fillAmount = value.x; }};
const AnimatedProperty GROUP_ALPHA{[](Node& node) { return Vec4(node.Get<CanvasGroup>()->alpha); },
                                   [](Node& node, Vec4 value) { node.Get<CanvasGroup>()->alpha = value.x; }};

}  // namespace

void Pose::Position(std::string_view target, Vec3 position) { Set(target, POSITION, {position, 0}); }

void Pose::Rotation(std::string_view target, Vec3 angles) { Rotation(target, Euler(angles)); }

void Pose::Rotation(std::string_view target, const Quat& rotation) {
    Set(target, ROTATION, Packed(rotation));
}

void Pose::Scale(std::string_view target, Vec3 scale) { Set(target, SCALE, {scale, 0}); }

void Pose::Active(std::string_view target, bool active) { Set(target, ACTIVE, Vec4(active ? 1.f : 0.f)); }

void Pose::Move(std::string_view target, Vec3 offset) {
    // Starts from the rest and not from the node's present value, so the same offset written every
    // frame does not add up.
    if (Channel* channel = find(target, POSITION)) channel->written = channel->rest + Vec4(offset, 0);
}

void Pose::Turn(std::string_view target, Vec3 angles) {
    // The rest stands on the left, so the angles turn about the axes of the rested node.
    if (Channel* channel = find(target, ROTATION))
        channel->written = Packed(Unpacked(channel->rest) * Euler(angles));
}

void Pose::Grow(std::string_view target, Vec3 factor) {
    // Multiplies each axis: a rest of (2, 2, 2) and a factor of (1.5, 1, 1) give (3, 2, 2).
    if (Channel* channel = find(target, SCALE)) channel->written = channel->rest * Vec4(factor, 0);
}

void Pose::AnchoredPosition(std::string_view target, Vec2 position) {
    Set(target, ANCHORED_POSITION, {position, 0, 0});
}

void Pose::Slide(std::string_view target, Vec2 offset) {
    if (Channel* channel = find(target, ANCHORED_POSITION))
        channel->written = channel->rest + Vec4(offset, 0, 0);
}

void Pose::SizeDelta(std::string_view target, Vec2 size) { Set(target, SIZE_DELTA, {size, 0, 0}); }

void Pose::GraphicColor(std::string_view target, Color color) { Set(target, GRAPHIC_COLOR, color.ToVec4()); }

void Pose::GraphicAlpha(std::string_view target, float alpha) { Set(target, GRAPHIC_ALPHA, Vec4(alpha)); }

void Pose::FillAmount(std::string_view target, float amount) { Set(target, FILL_AMOUNT, Vec4(amount)); }

void Pose::GroupAlpha(std::string_view target, float alpha) { Set(target, GROUP_ALPHA, Vec4(alpha)); }

void Pose::Set(std::string_view target, const AnimatedProperty& property, Vec4 value) {
    // A second write before the next mix() replaces the first.
    if (Channel* channel = find(target, property)) channel->written = value;
}

Pose::Channel* Pose::find(std::string_view name, const AnimatedProperty& property) {
    auto entry = targets.find(name);
    if (entry == targets.end()) entry = targets.emplace(name, Target{}).first;
    Target& target = entry->second;
    // A target without a node is looked up again at every write, so one that appears later is
    // still found. Its channels are dropped, because their rests do not belong to the new node.
    if (!target.node) target = {Resolve(root, name), {}};
    if (!target.node) return nullptr;
    for (Channel& channel : target.channels) {
        if (channel.property == &property) return &channel;
    }
    // The rest must be read before this channel first writes to the node. The pointer holds only
    // until another channel is added to the target, so callers use it at once.
    return &target.channels.emplace_back(Channel{.property = &property, .rest = property.read(*target.node)});
}

void Pose::mix(float weight) {
    for (auto& [name, target] : targets) {
        for (Channel& channel : target.channels) {
            // A clip that did not write this channel adds no weight, and its share falls to the
            // rest in apply().
            if (!channel.written) continue;
            channel.sum += Weighted(*channel.property, *channel.written, weight, channel.sum);
            channel.weight += weight;
            // Otherwise the next clip would count this value again as its own.
            channel.written.reset();
        }
    }
}

void Pose::apply() {
    for (auto& [name, target] : targets) {
        for (Channel& channel : target.channels) {
            const float weight = std::exchange(channel.weight, 0);
            const Vec4 sum = std::exchange(channel.sum, Vec4(0));
            const bool wasDriven = std::exchange(channel.wasDriven, weight > 0);
            // A channel that has just lost its last clip is written once more, which puts it at
            // its rest. After that both flags are false and the node is left alone.
            if (!target.node || !(wasDriven || channel.wasDriven)) continue;
            // A value of 8 at weight 0.25 over a rest of 4 gives 2 + 3 = 5. The weights should not
            // add up to more than 1, or the rest would be subtracted.
            channel.property->write(*target.node,
                                    sum + Weighted(*channel.property, channel.rest, 1 - weight, sum));
        }
    }
}

}  // namespace bauble
