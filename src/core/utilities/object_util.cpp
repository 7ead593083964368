/*
 * Adds, finds and removes components by a run-time type, and copies nodes with a choice of pose.
 * The path overloads load a template and pass it on, so a missing one takes the same route as an
 * empty node: no copy from Instantiate, a new node from InstantiateOrCreate.
 */
#include "core/utilities/object_util.h"

namespace bauble::KR::Core::ObjectUtil {

Ref<Component> GetOrAddComponent(Ref<Node> go, const ComponentType& type) {
    Ref<Component> component = go ? type.FindOn(*go) : nullptr;
    // Reached with an empty node too, which adds nothing and ends in the error below.
    if (!component && go) component = type.AddTo(*go);
    if (!component)
        Log::Error("ObjectUtil->GetOrAddComponent: component [{}] can NOT be added.", type.Name());
    return component;
}

Ref<Component> _GetOrAddComponent(Ref<Component> component, const ComponentType& type) {
    // An empty component becomes an empty node, so it is reported there rather than dereferenced
    // here.
    return GetOrAddComponent(component ? component->node : nullptr, type);
}

void RemoveComponent(Ref<Node> go, const ComponentType& type) {
    if (const Ref<Component> component = type.FindOn(*go)) component->DestroyComponent();
}

void RemoveComponent(Ref<Component> component, const ComponentType& type) {
    RemoveComponent(component->node, type);
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent, StayOption stayOption) {
    if (!original) return nullptr;
    // A copy without a parent keeps the original's world pose.
    const bool world = stayOption == StayOption::World;
    // For World the parent is held back, then attached with the world pose kept; copying straight
    // under it would lose that pose.
    const Ref<Node> copy = bauble::Instantiate(original, world ? nullptr : parent);
    if (world) copy->SetParent(parent, Keep::World);
    // After parenting, so the reset applies to the copy in its final place.
    if (stayOption == StayOption::Reset) TransformUtil::Reset(copy);
    return copy;
}

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent, StayOption stayOption) {
    return Instantiate(Assets::TryLoadTemplate(path), parent, stayOption);
}

Ref<Node> InstantiateOrCreate(Ref<Node> original, Ref<Node> parent, StayOption stayOption) {
    if (original) return Instantiate(original, parent, stayOption);
    const Ref<Node> created = Node::Create("New Node");
    TransformUtil::SetParent(created, parent, stayOption);
    return created;
}

Ref<Node> InstantiateOrCreate(std::string_view path, Ref<Node> parent, StayOption stayOption) {
    return InstantiateOrCreate(Assets::TryLoadTemplate(path), parent, stayOption);
}

}  // namespace bauble::KR::Core::ObjectUtil
