/*
 * Keeps the flags of nodes and components in step and makes the callbacks that follow from them. A
 * change to a node goes through Refresh, which hands each affected component to Sync; Sync wakes,
 * enables or disables it and puts it on the start or update lists. The frame loop works through
 * these lists and empties the destruction queues last. Copy builds a sleeping tree and wakes it
 * with the same Refresh. The lists hold Refs, since an entry may be freed while it waits.
 */
#include "platform/scene/lifecycle.h"

#include "platform/base/type_name.h"

namespace bauble {
namespace {

std::vector<Ref<Component>> toStart;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Node>> nodesToDestroy;
std::vector<Ref<Component>> componentsToDestroy;

}  // namespace

template <class Callback>
void Lifecycle::call(Component& component, const char* what, Callback callback) {
    // The member pointer calls the override. A std::exception is reported with class, callback and
    // node and goes no further, so one failing component does not keep the others from their turn.
    try {
        (component.*callback)();
    } catch (const std::exception& error) {
        Faults::Report(fmt::format("{}::{} on {}", TypeName(typeid(component)), what, component.node->Path()),
                       error);
    }
}

void Lifecycle::Refresh(Node& node) {
    // The whole subtree knows its state before any component hears of it.
    std::vector<Ref<Component>> changed;
    const Node* parent = node.parent;
    refreshFlags(node, parent ? parent->active : node.scene->running, parent && parent->doomed, changed);
    for (Ref<Component> component : changed) {
        if (component) Sync(*component);
    }
}

void Lifecycle::refreshFlags(Node& node, bool parentActive, bool parentDoomed,
                             std::vector<Ref<Component>>& changed) {
    const bool active = parentActive && node.activeSelf;
    const bool doomed = parentDoomed || node.destroyCalled;
    // Children depend only on these two flags and their own switches, so equal flags end the walk.
    // Switching off a node under an inactive parent stops here: active was false and stays false.
    if (active == node.active && doomed == node.doomed) return;

    if (active != node.active) {
        for (const auto& component : node.components) {
            changed.push_back(component.get());
            if (!active) component->StopAllRoutines();
        }
    }
    node.active = active;
    node.doomed = doomed;
    for (Ref<Node> child : node.children) refreshFlags(*child, active, doomed, changed);
}

void Lifecycle::Sync(Component& component) {
    const Node& node = *component.node;
    if (node.active && !component.awake && !component.dying) {
        component.awake = true;
        call(component, "Awake", &Component::Awake);
    }

    // Worked out after Awake, which may have changed the switches. If Awake disables its own
    // component, shouldRun and running are both false and OnEnable is not called.
    const bool shouldRun = node.active && component.enabled && !component.dying;
    if (shouldRun == component.running) return;
    component.running = shouldRun;
    if (!shouldRun) return call(component, "OnDisable", &Component::OnDisable);

    if (component.started) {
        enlist(component);
    } else {
        toStart.push_back(&component);
    }
    call(component, "OnEnable", &Component::OnEnable);
}

void Lifecycle::enlist(Component& component) {
    // The flag keeps a component from standing in the list twice when it is disabled and enabled
    // again before the next pass.
    if (component.wantsUpdate && !std::exchange(component.inUpdateList, true)) updating.push_back(&component);
    if (component.wantsLateUpdate && !std::exchange(component.inLateUpdateList, true)) {
        lateUpdating.push_back(&component);
    }
}

void Lifecycle::RunStarts() {
    // What a start activates joins the end of the list.
    for (size_t i = 0; i < toStart.size(); ++i) {
        Component* component = toStart[i].Get();
        if (!component || !component->running || component->started) continue;
        // Marked before the call: a Start that throws is not repeated, and a component that Start
        // turns off and on goes to the update lists, not back to this one.
        component->started = true;
        enlist(*component);
        call(*component, "Start", &Component::Start);
    }
    toStart.clear();
}

void Lifecycle::runPass(std::vector<Ref<Component>>& list, const char* what, void (Component::*callback)(),
                        bool Component::*wanted, bool Component::*listed) {
    // The count is taken once, so a component enlisted during the pass waits for the next. The
    // index stays good when push_back moves the list.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        if (component && component->running) call(*component, what, callback);
    }
    std::erase_if(list, [&](Ref<Component> entry) {
        Component* component = entry.Get();
        if (!component) return true;
        // An entry leaves when it is disabled or when the base callback has cleared its wish. A
        // class without an override is thus called once and then dropped.
        component->*listed = component->running && component->*wanted;
        return !(component->*listed);
    });
}

void Lifecycle::RunUpdates() {
    runPass(updating, "Update", &Component::Update, &Component::wantsUpdate, &Component::inUpdateList);
}

void Lifecycle::RunLateUpdates() {
    runPass(lateUpdating, "LateUpdate", &Component::LateUpdate, &Component::wantsLateUpdate,
            &Component::inLateUpdateList);
}

void Lifecycle::NotifyQuit(Node& node) {
    node.ForEach<Component>([](Component& component) {
        if (component.awake) call(component, "OnQuit", &Component::OnQuit);
    });
}

void Lifecycle::QueueDestroy(Node& node) { nodesToDestroy.push_back(&node); }

void Lifecycle::QueueDestroy(Component& component) { componentsToDestroy.push_back(&component); }

void Lifecycle::RunDestruction() {
    // OnDisable and OnDestroy may queue more, which gathers in the emptied lists and is handled in
    // another round.
    while (!nodesToDestroy.empty() || !componentsToDestroy.empty()) {
        for (Ref<Component> component : std::exchange(componentsToDestroy, {})) {
            if (!component) continue;
            retire(*component);
            std::erase_if(component->node->components,
                          [gone = component.Get()](const auto& each) { return each.get() == gone; });
        }
        DestroyNow(std::exchange(nodesToDestroy, {}));
    }
}

void Lifecycle::retire(Component& component) {
    // Reached twice when a node and its ancestor are both queued; only the first call counts. With
    // dying set, Sync disables a running component and can no longer wake one.
    if (std::exchange(component.dying, true)) return;
    Sync(component);
    if (component.awake) call(component, "OnDestroy", &Component::OnDestroy);
    component.StopAllRoutines();
}

void Lifecycle::DestroyNow(std::vector<Ref<Node>> nodes) {
    // Everything is disabled before anything hears of its destruction, and has heard before anything is
    // freed.
    std::erase_if(nodes, [](Ref<Node> node) { return !node; });
    for (Ref<Node> node : nodes) {
        node->destroyCalled = true;
        node->activeSelf = false;
        Refresh(*node);
    }
    for (Ref<Node> node : nodes) {
        for (Ref<Node> each : node->Subtree()) each->ForEach<Component>(retire);
    }
    for (Ref<Node> node : nodes) {
        // Empty when an ancestor earlier in the list has taken it along.
        if (!node) continue;
        node->unlink();
        free(node.Get());
    }
}

void Lifecycle::free(Node* node) {
    for (Ref<Node> child : std::exchange(node->children, {})) free(child.Get());
    while (!node->components.empty()) node->components.pop_back();
    delete node;
}

Node* Lifecycle::copyTree(Node& original, Node* parent, CopyMap& map,
                          std::vector<std::pair<Component*, Component*>>& pairs) {
    Node* copy = new Node(original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    copy->activeSelf = original.activeSelf;
    if (parent) copy->link(parent, nullptr);
    map.Add(original.Id(), copy->Id());

    for (const auto& component : original.components) {
        Component* twin = copy->addAsleep(component->factory);
        twin->enabled = component->enabled;
        map.Add(component->Id(), twin->Id());
        pairs.emplace_back(component.get(), twin);
    }
    for (Ref<Node> child : original.children) {
        if (!child->destroyCalled) copyTree(*child, copy, map, pairs);
    }
    return copy;
}

Ref<Node> Lifecycle::Copy(Node& original, Ref<Node> parent) {
    CopyMap map;
    std::vector<std::pair<Component*, Component*>> pairs;
    // Linked to its parent only after the walk, so a copy placed inside the original does not
    // become part of what is being copied.
    Node* copy = copyTree(original, nullptr, map, pairs);
    copy->name += "(Clone)";
    if (!parent && original.parent) {
        copy->localPosition = original.Position();
        copy->localRotation = original.Rotation();
        copy->localScale = original.WorldScale();
    }
    copy->link(parent.Get(), &Scenes::ForNewRoots());

    // All pairs are in the map by now, so a Ref to a later node or component also finds its copy.
    for (auto [from, to] : pairs) {
        FieldList fromFields, toFields;
        from->ListFields(fromFields);
        to->ListFields(toFields);
        toFields.CopyFrom(fromFields, map);
    }
    for (auto [from, to] : pairs) to->OnCopied(*from);
    if (parent)
        copy->ForEach<Component>([](Component& component) { component.OnParentChanged(Keep::Local); });
    Refresh(*copy);
    return copy;
}

}  // namespace bauble
