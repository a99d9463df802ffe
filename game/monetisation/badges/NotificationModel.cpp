/*
 * Holds the badge counts as a flat list searched by type, and gives access to the one shared
 * hierarchy. InjectData and SetValue both keep the list to one entry per type, which lets GetValue
 * stop at the first match.
 */
#include "game/monetisation/badges/NotificationModel.h"

#include <algorithm>
#include <string>

#include "platform/runtime/Log.h"

namespace game {

void NotificationModel::InjectData(NotificationData data) {
    // Loading replaces the earlier counts instead of merging with them.
    data_.NotificationSaveData.clear();
    for (const NotificationSaveData& entry : data.NotificationSaveData) {
        // Compared with the entries already kept, so of two entries for one type with values 2 and
        // 5, the 2 stays and the 5 is logged.
        const bool seen = std::any_of(data_.NotificationSaveData.begin(), data_.NotificationSaveData.end(),
                                      [&](const NotificationSaveData& kept) { return kept.Type == entry.Type; });
        if (seen) {
            platform::Log::Error(std::string(kTag) + " The saved badges hold type " +
                                     std::to_string(static_cast<std::int32_t>(entry.Type)) +
                                     " twice: the first entry is kept, value " + std::to_string(entry.Value) +
                                     " is dropped",
                                 this);
            continue;
        }
        data_.NotificationSaveData.push_back(entry);
    }
}

std::int32_t NotificationModel::GetValue(NotificationType type) const {
    for (const NotificationSaveData& entry : data_.NotificationSaveData)
        if (entry.Type == type) return entry.Value;
    return 0;
}

void NotificationModel::SetValue(NotificationType type, std::int32_t value) {
    for (NotificationSaveData& entry : data_.NotificationSaveData)
        if (entry.Type == type) {
            entry.Value = value;
            return;
        }
    // Appending can move the storage, so don't hold iterators from Entries() across this call.
    data_.NotificationSaveData.push_back({type, value});
}

// Built on the first call and shared by all models, so references into it stay good until the
// program shuts down.
const NotificationHierarchy& NotificationModel::Config() const {
    static const NotificationHierarchy config;
    return config;
}

} // namespace game
