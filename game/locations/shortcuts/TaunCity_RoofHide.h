#pragma once
// A roof that goes when the player first walks in below it: the trigger
// hides its roof and switches its own box off. On a fresh location it takes
// the roof's position in the scene's roof registry (-1 when absent), which
// its saver keeps; a restore finds the roof again by that position, and an
// index outside the registry is logged and leaves it unbound.

#include <cstdint>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class TaunCity_RoofHide : public platform::Behaviour {
    HF_TYPE_BODY(TaunCity_RoofHide)
public:
    platform::WeakRef<platform::GameObject> roof;
    std::int32_t roofIndex = -1;

    bool Used() const { return used_; }
    void HideRoof();
    void PlayerEntered();
    // The saver's restore, applied on the first frame.
    void Restore(std::int32_t index, bool used);

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

private:
    bool used_ = false;
    bool restored_ = false;
    bool restoredUsed_ = false;
};
HF_TYPE(TaunCity_RoofHide, "Survival.Locations.TaunCity_RoofHide", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TaunCity_RoofHide, roof, roofIndex)

} // namespace game
