#pragma once
// The least of the loot marker toggle of a corpse's loot object: the marker
// that shows the corpse can be searched, hidden while the creature lives.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LootMarkerToggle : public platform::Behaviour {
    HF_TYPE_BODY(LootMarkerToggle)
public:
    platform::WeakRef<platform::GameObject> marker;

    bool Shown() const { return shown_; }
    // The loot object comes on with its marker.
    void Show() {
        shown_ = true;
        GetGameObject().SetActive(true);
        if (platform::GameObject* go = marker.Get()) go->SetActive(true);
    }

private:
    bool shown_ = false;
};
HF_TYPE(LootMarkerToggle, "Survival.Locations.LootMarkerToggle", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LootMarkerToggle, marker)

} // namespace game
