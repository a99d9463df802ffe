#pragma once
// What the cloud views show a text through: every popup and status text goes
// to one of these, so the game decides how a text (a localisation term, say)
// becomes what the player reads.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace ui {

class CloudAwareBehaviour : public platform::Behaviour {
    HF_TYPE_BODY(CloudAwareBehaviour)
public:
    virtual void SetText(const std::string& text) = 0;
};
HF_TYPE(CloudAwareBehaviour, "Scripts.UI.Cloud.CloudAwareBehaviour", HF_BASES(platform::Behaviour),
        .module = "Game", .creatable = false)

} // namespace ui
