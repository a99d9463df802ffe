#pragma once
// A scene component whose members are stored as JSON plus an object list and
// rebuilt from them when it wakes (right after its scene fields were read).

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/localization/BetterSerializationModel.h"

namespace game::general {

class SerializedComponent : public platform::Behaviour, public SerializedMembers {
    HF_TYPE_BODY(SerializedComponent)
public:
    // Rebuilds the members; false when the text did not read (they stay as they were).
    virtual bool Load() = 0;

protected:
    void Awake() override { Load(); }
};
HF_TYPE(SerializedComponent, "Tessary.General.SerializedComponent", HF_BASES(platform::Behaviour), .creatable = false)

}  // namespace game::general
