/*
 * Registers types in an ordered list and a map keyed by identity address; only a first insertion
 * extends the list.
 */
#include "framework/state/SavedDataType.h"

namespace framework {

void SavedDataTypes::Add(const SavedDataType& type) {
    if (byType_.emplace(&type.Type(), &type).second) all_.push_back(&type);
}

const SavedDataType* SavedDataTypes::Find(const platform::TypeInfo& type) const {
    auto it = byType_.find(&type);
    return it == byType_.end() ? nullptr : it->second;
}

} // namespace framework
