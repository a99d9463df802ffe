#pragma once
// The least of a location object's map marker (a character, a loot pile): an
// icon that hides with its object and a switch that takes it off the map for good.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MapMarker : public platform::Behaviour {
    HF_TYPE_BODY(MapMarker)
public:
    platform::WeakRef<platform::GameObject> icon;

    bool Shown() const { return shown_ && Enabled(); }
    void Hide() {
        shown_ = false;
        if (platform::GameObject* go = icon.Get()) go->SetActive(false);
    }
    void Show() {
        shown_ = true;
        if (platform::GameObject* go = icon.Get()) go->SetActive(true);
    }

private:
    bool shown_ = true;
};
HF_TYPE(MapMarker, "Survival.Locations.MapMarker", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MapMarker, icon)

} // namespace game
