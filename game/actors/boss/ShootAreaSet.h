#pragma once
// The template of the turret boss's ground attacks: one area per kind (0 one
// shot, 1 two shots, 2 four shots, 3 line), all hidden when the set is made.
// Activate shows one kind's area and sets it off.

#include <array>
#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class ShootAreaSettings;

class ShootAreaSet : public platform::Behaviour {
    HF_TYPE_BODY(ShootAreaSet)
public:
    static constexpr std::int32_t kKinds = 4;

    platform::WeakRef<platform::GameObject> oneShotArea;
    platform::WeakRef<platform::GameObject> twoShotArea;
    platform::WeakRef<platform::GameObject> fourShotArea;
    platform::WeakRef<platform::GameObject> lineArea;

    // Other kinds do nothing.
    void Activate(std::int32_t kind);
    ShootAreaSettings* Area(std::int32_t kind) const;

protected:
    void Awake() override;

private:
    platform::GameObject* AreaObject(std::int32_t kind) const;
    std::array<platform::WeakRef<ShootAreaSettings>, kKinds> settings_;
};
HF_TYPE(ShootAreaSet, "Survival.Enemies.ShootAreaSet", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ShootAreaSet, oneShotArea, twoShotArea, fourShotArea, lineArea)

} // namespace game
