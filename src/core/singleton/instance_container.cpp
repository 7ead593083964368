/*
 * Keeps two maps that mirror each other: one from a type to the instance bound under it, one from
 * an instance to the set of types it holds. Binding and unbinding change both together, so a type
 * points at an instance exactly when that instance's set lists the type. Lookups by type read the
 * first map, and releasing an instance walks the second.
 */
#include "core/singleton/instance_container.h"

#include "platform/base/log.h"
#include "platform/base/type_name.h"

namespace bauble::KR::Core {
namespace {

struct Bound {
    // The address of the whole object, as dynamic_cast to void gives it, so pointers to different
    // bases of one instance agree. `pointer` may differ from it: Get<T> casts it straight back to
    // T, so it must have been a T* when stored.
    const void* identity;
    void* pointer;
};

struct Held {
    const std::type_info* runtimeType;
    // Empty for an instance that is merely pointed at.
    std::shared_ptr<void> owner;
    std::set<std::type_index> types;
};

// Made on first use and kept for the process.
std::map<std::type_index, Bound>& typeInstanceMaps() {
    static std::map<std::type_index, Bound> maps;
    return maps;
}
std::map<const void*, Held>& instanceTypeMaps() {
    static std::map<const void*, Held> maps;
    return maps;
}

}  // namespace

void InstanceContainer::bindViews(const void* identity, const std::type_info& runtimeType,
                                  std::shared_ptr<void> owner, const std::vector<View>& views, bool forced) {
    auto& types = typeInstanceMaps();
    auto& instances = instanceTypeMaps();
    // An instance already recorded keeps its first owner and type set; the new owner is then
    // dropped.
    Held& held = instances.try_emplace(identity, Held{&runtimeType, std::move(owner), {}}).first->second;
    for (const View& view : views) {
        if (held.types.contains(view.type)) continue;
        if (const auto holder = types.find(view.type); holder != types.end()) {
            if (!forced) {
                Log::Warning(
                    "InstanceContainer->Bind: can NOT bind type [{}] to instance [{}], because type ALREADY "
                    "bind "
                    "to other instance [{}]",
                    TypeName(view.type), TypeName(runtimeType),
                    TypeName(*instances.at(holder->second.identity).runtimeType));
                continue;
            }
            // The holder is another instance here, since `held` lacks the type, so `held` stays
            // valid even if this erases the holder's record. `holder` itself is dangling
            // afterwards.
            unbind(holder->second.identity, {view.type});
        }
        types.insert_or_assign(view.type, Bound{identity, view.pointer});
        held.types.insert(view.type);
    }
    // When every type was refused, the record goes too, and with it the registry's share in the
    // owner.
    if (held.types.empty()) instances.erase(identity);
}

void InstanceContainer::unbind(const void* identity, const std::vector<std::type_index>& types) {
    auto& instances = instanceTypeMaps();
    const auto held = instances.find(identity);
    if (held == instances.end()) return;
    for (std::type_index type : types) {
        // A type that this instance doesn't hold is skipped, which leaves another instance's
        // binding in place.
        if (held->second.types.erase(type) > 0) typeInstanceMaps().erase(type);
    }
    if (held->second.types.empty()) instances.erase(held);
}

void InstanceContainer::unbindAll(const void* identity) {
    auto& instances = instanceTypeMaps();
    const auto held = instances.find(identity);
    if (held == instances.end()) return;
    for (std::type_index type : held->second.types) typeInstanceMaps().erase(type);
    // Last, because the loop reads the set inside this record.
    instances.erase(held);
}

void* InstanceContainer::Get(std::type_index type) {
    const auto found = typeInstanceMaps().find(type);
    return found == typeInstanceMaps().end() ? nullptr : found->second.pointer;
}

std::set<std::type_index> InstanceContainer::typesOf(const void* identity) {
    const auto held = instanceTypeMaps().find(identity);
    return held == instanceTypeMaps().end() ? std::set<std::type_index>{} : held->second.types;
}

}  // namespace bauble::KR::Core
