#pragma once
// A vehicle standing on a location: its kind, the blueprint it is built from
// and its unique name. The arrival vehicle gives it the name of the player's
// travel transport at run time; that name wins while it is not blank.
//
// Using it opens the transport window of its trigger (fuel, gauge, departing)
// and lends the window the fuel items put into the vehicle so far. The vehicle
// keeps them in its own store between uses and saves them at every save point
// under "Transport_" + uniqueName, lent items included.

#include <cstdint>
#include <memory>
#include <string>

#include "game/locations/root/LocationSettings.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"

namespace framework {
class EventManager;
}

namespace game {

class ITransportWindowHost;
class ItemCollectionBase;
class PrefsCollectionSaver;
struct BeforeSaveEvent;

class TransportTrigger : public platform::Behaviour, public general::ITriggerUseHandler {
    HF_TYPE_BODY(TransportTrigger)
public:
    static constexpr const char* kNoWindowWarning = "Transport trigger in scene, but no Transport window found";

    // Scene settings.
    VehicleType vehicleType = VehicleType::Moto;
    std::int32_t blueprintId = 0;
    std::string uniqueName;
    // The fuel slots the vehicle keeps.
    std::uint32_t slots = 2;

    // Given at run time (the travel transport's name).
    std::string overrideName;

    TransportTrigger();
    ~TransportTrigger() override;

    const std::string& UniqueName() const { return overrideName.empty() ? uniqueName : overrideName; }
    ItemCollectionBase& Store() { return *store_; }
    // The window of this object's trigger; null (warned) without one.
    ITransportWindowHost* SetWindow();

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;

protected:
    void Awake() override;
    void Start() override;
    // Follows the game's save points once the game core has its bus.
    void Update() override;
    void OnDestroy() override;

private:
    void OnBeforeSave(const BeforeSaveEvent&);
    ITransportWindowHost* WindowHost() const;

    std::unique_ptr<ItemCollectionBase> store_;
    std::unique_ptr<PrefsCollectionSaver> saver_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(TransportTrigger, "Survival.Transport.TransportTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TransportTrigger, vehicleType, blueprintId, uniqueName, slots)

} // namespace game
