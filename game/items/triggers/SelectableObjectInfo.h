#pragma once
// The name by which a usable scene object is shown to the player (a gated
// trigger's notices name it): a localisation term or a plain text, and, when
// it has one, its health, which the selected-object panel shows as a bar and
// two numbers. Health starts full and has no bounds: a change may take it
// below 0 (dead) or above the maximum.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class SelectableObjectInfo : public platform::Behaviour {
    HF_TYPE_BODY(SelectableObjectInfo)
public:
    std::string objectName;
    bool useHealth = true;
    float health = 100;
    float maxHealth = 100;

    float healthFactor() const { return maxHealth != 0 ? health / maxHealth : 0.0f; }
    bool isDead() const { return health <= 0; }
    void ChangeHealth(float changeBy, bool fireEvents);

protected:
    void Awake() override { health = maxHealth; }
};
HF_TYPE(SelectableObjectInfo, "Tessary.General.SelectableObjectInfo", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SelectableObjectInfo, objectName, useHealth, health, maxHealth)

// Nothing listens to the change: the panel reads the health when it shows the object.
inline void SelectableObjectInfo::ChangeHealth(float changeBy, bool /*fireEvents*/) { health += changeBy; }

}  // namespace game
