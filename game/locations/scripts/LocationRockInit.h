#pragma once
// Shows a location's rocks for its difficulty: the hard variant on Hard,
// otherwise the normal one (and the optional extra object hidden).
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

enum class Difficulty : std::int32_t;

class LocationRockInit : public platform::Behaviour {
    HF_TYPE_BODY(LocationRockInit)
public:
    platform::WeakRef<platform::GameObject> hardVariant;
    platform::WeakRef<platform::GameObject> normalVariant;
    platform::WeakRef<platform::GameObject> extraObject;

    void Apply(Difficulty difficulty);

protected:
    void Awake() override;
};
HF_TYPE(LocationRockInit, "Survival.Locations.LocationRockInit", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(LocationRockInit, hardVariant, normalVariant, extraObject)

} // namespace game
