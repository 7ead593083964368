// Copying templates under a parent, and getting components that may not be there yet.
#pragma once

#include "platform/base/type_name.h"
#include "platform/scene/assets.h"
#include "platform/scene/component.h"

namespace bauble::LoadTool {

// Which placement of its original a copy keeps; with neither, it sits at its parent's origin.
enum class StayOption { Reset, World, Local };

// Empty, and logged, when there is no node to add it to.
template <class T>
Ref<T> GetOrAddComponent(Ref<Node> obj) {
    if (obj) return obj->GetOrAdd<T>();
    Log::Error("NubiLoad->GetOrAddComponent: component [{}] can NOT be added.", TypeName<T>());
    return nullptr;
}

// Adds it to the node itself when neither that nor a descendant has one.
template <class T>
Ref<T> GetOrAddComponentInChildren(Ref<Node> obj) {
    const Ref<T> found = obj ? obj->GetInChildren<T>() : nullptr;
    return found ? found : GetOrAddComponent<T>(obj);
}

template <class T>
void RemoveComponent(Ref<Node> obj) {
    if (const Ref<T> component = obj->Get<T>()) component->DestroyComponent();
}

// Both are empty when there is no such template.
Ref<Node> Copy(Ref<Node> original, Ref<Node> parent, StayOption stay = StayOption::Reset);
inline Ref<Node> Copy(std::string_view path, Ref<Node> parent, StayOption stay = StayOption::Reset) {
    return Copy(Assets::TryLoadTemplate(path), parent, stay);
}

// The T of a copy of the template, given or named by its path, or of a new node when there is no template.
template <class T, class Original>
Ref<T> CopyOrCreate(const Original& original, Ref<Node> parent, StayOption stay = StayOption::Reset) {
    const Ref<Node> copy = Copy(original, parent, stay);
    return GetOrAddComponent<T>(copy ? copy : Node::Create(TypeName<T>(), parent));
}

// As CopyOrCreate, but a missing template is logged and gives nothing.
template <class T>
Ref<T> CopyResource(std::string_view path, Ref<Node> parent, StayOption stay = StayOption::Reset) {
    if (const Ref<Node> copy = Copy(path, parent, stay)) return GetOrAddComponent<T>(copy);
    Log::Error("NubiLoad->CopyResource: resource [{}] of type [{}] can NOT be loaded.", path, TypeName<T>());
    return nullptr;
}

}  // namespace bauble::LoadTool
