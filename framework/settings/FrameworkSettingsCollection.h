#pragma once
// The framework's settings assets in author order, handed out by type. The
// collection owns its entries. The packaged one is
// content/resources/FrameworkSettingsCollection.asset.json:
//
//   {"$type": "Architecture.Core.Settings.FrameworkSettingsCollection",
//    "fields": {"settings": [
//      {"$type": "Architecture.Core.Settings.BalancePathsSettings", "name": "BalancePaths",
//       "fields": {"projectFolder": "Project"}}, ...]}}
//
// An entry's name defaults to its type's short name; its fields are read by
// the settings type (a field left out keeps its default). An entry of an
// unknown type, or a field of the wrong kind, fails the asset's load with a
// message naming the entry.

#include <memory>
#include <vector>

#include "framework/resources/DataAssetCollection.h"
#include "framework/settings/FrameworkSettings.h"

namespace platform {
class AssetDatabase;
}

namespace framework {

class FrameworkSettingsCollection : public DataAssetCollection<FrameworkSettings> {
    HF_TYPE_BODY(FrameworkSettingsCollection)
public:
    FrameworkSettingsCollection() = default;

    // The first entry, in collection order, that is a T; null when none is.
    template <class T>
    T* GetSettings() const {
        for (FrameworkSettings* entry : items_)
            if (auto* typed = dynamic_cast<T*>(entry)) return typed;
        return nullptr;
    }

    // Appends an entry (the asset's loader and the content tools fill the list).
    FrameworkSettings& Add(std::unique_ptr<FrameworkSettings> settings);

private:
    std::vector<std::unique_ptr<FrameworkSettings>> owned_;
};
HF_TYPE(FrameworkSettingsCollection, "Architecture.Core.Settings.FrameworkSettingsCollection",
        HF_BASES(platform::DataAsset, IAssetCollection), .module = "Framework")

// Lets the asset database load FrameworkSettingsCollection files.
void RegisterFrameworkSettingsAssetType(platform::AssetDatabase& database);

} // namespace framework
