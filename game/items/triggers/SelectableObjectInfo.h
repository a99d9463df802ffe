#pragma once
// The name by which a usable scene object is shown to the player (a gated
// trigger's notices name it): a localisation term or a plain text.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SelectableObjectInfo : public platform::Behaviour {
    HF_TYPE_BODY(SelectableObjectInfo)
public:
    std::string objectName;
};
HF_TYPE(SelectableObjectInfo, "Tessary.General.SelectableObjectInfo", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SelectableObjectInfo, objectName)

}  // namespace game
