#pragma once
// The trapped cars of a location. On a fresh visit it draws `trappedCarCount`
// distinct cars among the car containers under it (never more than there
// are) and puts the explosive template into each whose model has a wreck and
// which has a loot box; the car's own front is then unusable, the explosive
// takes its place. A restored visit draws nothing: the charges come back
// through their savers and RestoreTrap.
//
// Until the location saver keeps runtime objects of this kind, the controller
// keeps its charges' saver texts in the preferences under "CarSave" + the
// scene's name (at every save point and when the location goes) and, on a
// restored visit, makes each charge again from the explosive template and
// hands it its text, as the location saver will.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/core/state/BeforeSaveHandler.h"
#include "game/locations/raiders/ExplodedCarData.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Prefab;
} // namespace platform

namespace game {

class InteractableObject;

class ExplosiveTrapController : public platform::Behaviour {
    HF_TYPE_BODY(ExplosiveTrapController)
public:
    static constexpr const char* kKeyPrefix = "CarSave";

    // Scene settings.
    std::vector<ExplodedCarData> carTypes;
    std::int32_t trappedCarCount = 4;
    platform::WeakRef<platform::Prefab> explosiveTemplate;

    static ExplosiveTrapController* Instance();
    // The wreck of a car model; none for a name the list does not hold.
    platform::Prefab* GetTemplate(const std::string& carModelName) const;
    // Attaches a charge to the car whose box is named `uniqueName` (nothing
    // for an empty name) and, when destroyed, puts the wreck in its place.
    void RestoreTrap(platform::GameObject& explosive, platform::Prefab* brokenCarTemplate, bool destroyed,
                     const std::string& uniqueName);

    std::vector<InteractableObject*> Cars() const;
    std::vector<platform::GameObject*> Charges() const;
    const std::string& Key() const { return key_; }
    // Keeps the texts of the live charges (and of those already gone).
    void Store();
    // A charge's last text, handed over as it goes.
    void Keep(const std::string& uniqueName, const std::string& text);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TrapCars();
    void RestoreCharges();
    // Puts the charge into the car: parented with scale 1, armed with the
    // wreck and the model, named after the box; the car's front unusable.
    bool Attach(platform::GameObject& explosive, InteractableObject& car, platform::Prefab* wreck,
                const std::string& uniqueName);

    std::vector<platform::WeakRef<InteractableObject>> cars_;
    std::vector<platform::WeakRef<InteractableObject>> chosen_;
    std::vector<platform::WeakRef<platform::GameObject>> charges_;
    std::map<std::string, platform::WeakRef<platform::Prefab>> templates_;
    std::map<std::string, std::string> kept_;
    std::string key_;
    BeforeSaveHandler onBeforeSave_{*this, [this] { Store(); }};
};
HF_TYPE(ExplosiveTrapController, "Survival.Traps.ExplosiveTrapController", HF_BASES(platform::Behaviour),
        .module = "Game")
HF_RECORD(ExplosiveTrapController, carTypes, trappedCarCount, explosiveTemplate)

} // namespace game
