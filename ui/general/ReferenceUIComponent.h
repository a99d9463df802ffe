#pragma once
// Marks a UI element as a tutorial target under a reference key: the fixed key
// of `enumKey` when that is not empty, else the string `key`. While its object
// is active the marker is registered with the ReferenceController; each time
// it registers it publishes an empty trigger pair on the game's bus, so the
// tutorial looks again at hints that were waiting for their target.
//
// A marker whose key changes leaves its old key first (when the old key still
// maps to it), so a hint is never drawn on an element that stopped carrying
// the key. A marker with an empty key never registers and publishes nothing.

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/ReferenceConstants.h"

namespace platform {
class RectTransform;
}

namespace game::general {

class ReferenceController;

class ReferenceUIComponent : public platform::Behaviour {
    HF_TYPE_BODY(ReferenceUIComponent)
public:
    ReferenceConstants enumKey = ReferenceConstants::None;
    std::string key;

    std::string Key() const;
    platform::RectTransform* Rect();
    static ReferenceController* Controller();

    // Sets the fixed key and empties the string key, then registers.
    void SetKey(ReferenceConstants value);
    // Sets the string key (the fixed key stays), then registers.
    void SetKey(std::string value);
    // The form code that places a marker at run time uses.
    void SetKeyById(std::string id) { SetKey(std::move(id)); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Register();
    void LeaveOldKey();

    // The key this marker last entered the controller under.
    std::string registeredKey_;
};
HF_TYPE(ReferenceUIComponent, "Patterns.Scripts.TutorialSystem.ReferenceUIComponent", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ReferenceUIComponent, enumKey, key)
HF_RECORD_ENUMS_AS_NAMES(ReferenceUIComponent, enumKey)

}  // namespace game::general
