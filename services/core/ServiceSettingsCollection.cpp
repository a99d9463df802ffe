/*
 * Keeps the entries in the order they were added and searches from the front, so of two that match
 * the earlier one wins.
 */
#include "services/core/ServiceSettingsCollection.h"

namespace services {

ServiceSettings& ServiceSettingsCollection::Add(ServiceSettings entry) {
    entry.SetTypeRegistry(types_);
    entries_.push_back(std::move(entry));
    return entries_.back();
}

const ServiceSettings* ServiceSettingsCollection::Find(std::string_view typeName) const {
    for (const auto& entry : entries_)
        if (entry.ServiceTypeName == typeName) return &entry;
    return nullptr;
}

const ServiceSettings* ServiceSettingsCollection::Find(const platform::TypeInfo& type) const {
    // ServiceType() may resolve and cache an entry's class during this search; an unresolved entry
    // gives null and matches nothing.
    for (const auto& entry : entries_)
        if (entry.ServiceType() == &type) return &entry;
    return nullptr;
}

} // namespace services
