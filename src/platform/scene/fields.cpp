/*
 * Copies the declared fields of one object to another through type-erased functions, with
 * references into the copied tree led to their copies by the map.
 */
#include "platform/scene/fields.h"

namespace bauble {

ObjectId CopyMap::find(ObjectId original) const {
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

void FieldList::add(std::string_view& names, void* value, CopyFunction copy, UnsetFunction isUnset) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "speed, target" this leaves "target". After the last name the search finds nothing, and
    // min cuts at the end, which leaves an empty view.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    fields.push_back({name, value, copy, isUnset});
}

void FieldList::CopyFrom(const FieldList& original, const CopyMap& map) const {
    for (size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, original.fields[i].value, map);
}

std::vector<std::string> FieldList::UnsetNames() const {
    std::vector<std::string> names;
    for (const Field& field : fields) {
        if (field.isUnset(field.value)) names.emplace_back(field.name);
    }
    return names;
}

}  // namespace bauble
