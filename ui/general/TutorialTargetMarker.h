#pragma once
// Marks a control as a target of tutorial hints under a key.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class TutorialTargetMarker : public platform::Behaviour {
    HF_TYPE_BODY(TutorialTargetMarker)
public:
    std::string key;

    const std::string& Key() const { return key; }
    // Code that places a marker at run time names it here.
    void SetKeyById(std::string id) { key = std::move(id); }
};
HF_TYPE(TutorialTargetMarker, "Survival.Tutorial.TutorialTargetMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TutorialTargetMarker, key)

}  // namespace game::general
