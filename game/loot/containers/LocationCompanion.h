#pragma once
// The least of the player's companion that the location needs: the current
// companion of the run (at most one; none until one is sent out) and whether
// it is dead. The companion's own behaviour comes with its issue.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class LocationCompanion : public platform::Behaviour {
    HF_TYPE_BODY(LocationCompanion)
public:
    bool isDead = false;

    ~LocationCompanion() override {
        if (auto* engine = platform::Engine::CurrentOrNull())
            if (engine->Instance<LocationCompanion>() == this) engine->SetInstance<LocationCompanion>(nullptr);
    }
    static LocationCompanion* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<LocationCompanion>() : nullptr;
    }

protected:
    void Awake() override { platform::Engine::Current().SetInstance<LocationCompanion>(this); }
};
HF_TYPE(LocationCompanion, "Survival.Companion.LocationCompanion", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationCompanion, isDead)

} // namespace game
