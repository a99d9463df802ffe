#pragma once
// The least of the location save that loot containers and spawners ask: whether
// the current location comes back from its saved state (then nothing is spawned
// or rolled: the saved objects return instead) and the running number that
// names containers placed without a name. One per engine; the scene owns it.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LocationSaveManager : public platform::Behaviour {
    HF_TYPE_BODY(LocationSaveManager)
public:
    ~LocationSaveManager() override {
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<LocationSaveManager>() == this) engine->SetInstance<LocationSaveManager>(nullptr);
    }
    static LocationSaveManager* Instance() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<LocationSaveManager>() : nullptr;
    }
    // True while the current location is restored from its save.
    bool restoredFromSave = false;
    bool IsLocationSavable() const { return restoredFromSave; }
    std::int32_t NextBoxNumber() { return nextBoxNumber_++; }
    // Saves the current location; the full save comes with the location saves.
    void SaveLocation() {}
    void Awake() override { platform::Engine::Current().SetInstance<LocationSaveManager>(this); }

private:
    std::int32_t nextBoxNumber_ = 0;
};
HF_TYPE(LocationSaveManager, "Survival.Locations.LocationSaveManager", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationSaveManager, restoredFromSave)

} // namespace game
