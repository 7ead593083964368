// Components got or added by type, and copies of templates that choose which pose the copy keeps.
#pragma once

#include <typeinfo>

#include "core/utilities/transform_util.h"
#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/scene/assets.h"
#include "platform/scene/component.h"

namespace bauble::KR::Core {

// A component type as a value, for code that picks the type at run time.
class ComponentType {
public:
    template <std::derived_from<Component> T>
    static ComponentType Of() {
        return ComponentType(
            typeid(T), [](const Node& node) -> Ref<Component> { return node.Get<T>(); },
            [](Node& node) -> Ref<Component> { return node.Add<T>(); });
    }

    std::string Name() const { return TypeName(*info); }
    Ref<Component> FindOn(const Node& node) const { return find(node); }
    Ref<Component> AddTo(Node& node) const { return add(node); }

private:
    using Find = Ref<Component> (*)(const Node&);
    using Add = Ref<Component> (*)(Node&);
    ComponentType(const std::type_info& info, Find find, Add add) : info(&info), find(find), add(add) {}

    const std::type_info* info;
    Find find;
    Add add;
};

namespace ObjectUtil {

using TransformUtil::StayOption;

// The node's component of that type, added when it has none. Empty, with an error, for an empty node.
Ref<Component> GetOrAddComponent(Ref<Node> go, const ComponentType& type);
// The same on the component's node.
Ref<Component> _GetOrAddComponent(Ref<Component> component, const ComponentType& type);
void RemoveComponent(Ref<Node> go, const ComponentType& type);
void RemoveComponent(Ref<Component> component, const ComponentType& type);

template <std::derived_from<Component> T>
Ref<T> GetOrAddComponent(Ref<Node> go) {
    return GetOrAddComponent(go, ComponentType::Of<T>()).template As<T>();
}
template <std::derived_from<Component> T>
Ref<T> GetOrAddComponent(Ref<Component> component) {
    return _GetOrAddComponent(component, ComponentType::Of<T>()).template As<T>();
}
template <std::derived_from<Component> T>
void RemoveComponent(Ref<Node> go) {
    RemoveComponent(go, ComponentType::Of<T>());
}
template <std::derived_from<Component> T>
void RemoveComponent(Ref<Component> component) {
    RemoveComponent(component, ComponentType::Of<T>());
}

// Empty for an empty template.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent, StayOption stayOption = StayOption::Local);
// The template with that key; empty when there is none.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent, StayOption stayOption = StayOption::Local);

// From a component template: the copy of that component. From a node or a path: the copy's T.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<Node> parent, StayOption stayOption = StayOption::Local) {
    if (!original) return nullptr;
    const Ref<Node> copy = Instantiate(original->node, parent, stayOption);
    // The copy's components are in the same order as the original's.
    std::vector<Ref<T>> originals, copies;
    original->node->template ForEach<T>([&](T& each) { originals.push_back(&each); });
    copy->template ForEach<T>([&](T& each) { copies.push_back(&each); });
    for (size_t i = 0; i < originals.size() && i < copies.size(); ++i) {
        if (originals[i] == original) return copies[i];
    }
    return nullptr;
}
template <std::derived_from<Component> T, class Original>
Ref<T> Instantiate(const Original& original, Ref<Node> parent, StayOption stayOption = StayOption::Local) {
    const Ref<Node> copy = Instantiate(original, parent, stayOption);
    return copy ? copy->template Get<T>() : nullptr;
}

// As Instantiate, but without a template a new empty node takes its place.
Ref<Node> InstantiateOrCreate(Ref<Node> original, Ref<Node> parent,
                              StayOption stayOption = StayOption::Local);
Ref<Node> InstantiateOrCreate(std::string_view path, Ref<Node> parent,
                              StayOption stayOption = StayOption::Local);
// From a component template: the copy of that component.
template <std::derived_from<Component> T>
Ref<T> InstantiateOrCreate(Ref<T> original, Ref<Node> parent, StayOption stayOption = StayOption::Local) {
    if (original) return Instantiate(original, parent, stayOption);
    return GetOrAddComponent<T>(InstantiateOrCreate(Ref<Node>(), parent, stayOption));
}
template <std::derived_from<Component> T, class Original>
Ref<T> InstantiateOrCreate(const Original& original, Ref<Node> parent,
                           StayOption stayOption = StayOption::Local) {
    return GetOrAddComponent<T>(InstantiateOrCreate(original, parent, stayOption));
}

}  // namespace ObjectUtil

// The same functions, for calls that read as the component's or the node's own.
namespace ComponentExtensions {
using ObjectUtil::_GetOrAddComponent;
using ObjectUtil::GetOrAddComponent;
using ObjectUtil::RemoveComponent;
}  // namespace ComponentExtensions
namespace SceneObjectExtensions {
using ObjectUtil::GetOrAddComponent;
using ObjectUtil::RemoveComponent;
}  // namespace SceneObjectExtensions

}  // namespace bauble::KR::Core
