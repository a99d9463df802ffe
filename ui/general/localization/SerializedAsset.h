#pragma once
// An asset whose members are stored as JSON plus an object list, and rebuilt
// from them by Load when the asset database loads it. The default text "{}"
// with an empty list changes nothing.

#include <string>

#include "platform/assets/DataAsset.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/localization/BetterSerializationModel.h"

namespace game::general {

class SerializedAsset : public platform::DataAsset, public SerializedMembers {
    HF_TYPE_BODY(SerializedAsset)
public:
    // Rebuilds the members; false when the text did not read (they stay as they were).
    virtual bool Load() = 0;
};
HF_TYPE(SerializedAsset, "Tessary.General.SerializedAsset", HF_BASES(platform::DataAsset), .creatable = false)

}  // namespace game::general
