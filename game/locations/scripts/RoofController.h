#pragma once
// A roof that opens while the player is under it: the player entering its
// trigger hides the roof and the map markers under it, leaving shows them
// again. With a shared RoofCondition and an index, the roof's visibility goes
// into the condition's flag at that index, and the condition's objects are
// hidden on entering and shown on leaving only once every flag is set (the
// markers then follow the objects). Index -1 leaves the condition alone.
#include <cstdint>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class MiniMapMarker;
class RoofCondition;

class RoofController : public platform::Behaviour {
    HF_TYPE_BODY(RoofController)
public:
    static constexpr const char* kPlayerTag = "Player";

    platform::WeakRef<platform::GameObject> roof;
    platform::WeakRef<RoofCondition> condition;
    std::int32_t index = -1;

    void PlayerEntered();
    void PlayerLeft();

protected:
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;

private:
    RoofCondition* UsedCondition() const;
    void ShowRoof(bool shown);
    void ShowMarkers(bool shown);

    std::vector<platform::WeakRef<MiniMapMarker>> markers_;
};
HF_TYPE(RoofController, "Survival.Locations.RoofController", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RoofController, roof, condition, index)

} // namespace game
