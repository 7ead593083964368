#include "platform/base/ref.h"

#include <vector>

#include "platform/base/type_name.h"

namespace bauble {
namespace {

// Slot 0 stays empty: it is what an empty Ref points at, also before the table exists.
constinit detail::ObjectSlot noObject{nullptr, 0};

struct Table {
    std::vector<detail::ObjectSlot> slots{noObject};
    std::vector<uint32_t> freeSlots;
};

Table& TheTable() {
    // Never destroyed, since objects with static lifetime leave it in any order.
    static auto* table = new Table;
    return *table;
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &noObject;

void detail::ThrowEmptyHandle(const std::type_info& type) {
    throw EmptyHandleError("an empty handle to " + TypeName(type) + " was used");
}

Object::Object() {
    Table& table = TheTable();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        detail::objectSlots = table.slots.data();
    }
    const uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    table.slots[slot].object = this;
    objectId = {slot, table.slots[slot].generation};
}

Object::~Object() {
    Table& table = TheTable();
    table.slots[objectId.slot] = {nullptr, objectId.generation + 1};
    table.freeSlots.push_back(objectId.slot);
}

}  // namespace bauble
