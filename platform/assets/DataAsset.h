#pragma once
// Base of configuration assets stored as JSON files named "<name>.asset.json":
//   {"$type": "Scripts.Config.WeaponConfig", "fields": {...}}
// "$type" names a type registered with ResourceLoaders::AddDataType, whose
// binder reads "fields" into a fresh instance. Derive a class per data type.

#include <string>

#include "platform/assets/Asset.h"

namespace platform {

class DataAsset : public Asset {
    HF_TYPE_BODY(DataAsset)
public:
    // The "$type" the asset was loaded as.
    const std::string& DataTypeName() const { return dataTypeName_; }

private:
    friend class ResourceLoaders;
    std::string dataTypeName_;
};

HF_TYPE(DataAsset, "Platform.Assets.DataAsset", HF_BASES(Asset), .module = "Platform", .creatable = false)

} // namespace platform
