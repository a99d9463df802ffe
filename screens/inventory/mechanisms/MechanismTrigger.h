#pragma once
// The use side of one mechanism of the home: using it opens the home's
// mechanism window for its blueprint, lending it the items placed into this
// mechanism so far, which it keeps in its own store between visits and saves
// at every save point under "Mechanism_" + uniqueName, lent items included.
// When a mechanism is finished, only the trigger that opened the window answers.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/ITriggerUseHandler.h"

namespace framework {
class EventManager;
}

namespace game {
class ItemCollectionBase;
class PrefsCollectionSaver;
struct BeforeSaveEvent;
}

namespace game::inventory {

class MechanismCollection;

class MechanismTrigger : public platform::Behaviour, public general::ITriggerUseHandler {
    HF_TYPE_BODY(MechanismTrigger)
public:
    static constexpr const char* kNoWindowWarning = "Mechanism trigger in scene, but no mechanism window found";
    static constexpr const char* kMissingBlueprint = "Missing mechanism blueprint for ";

    std::int32_t blueprintId = 0;
    std::string uniqueName;
    std::uint32_t slots = 4;

    MechanismTrigger();
    ~MechanismTrigger() override;

    ItemCollectionBase& Store() { return *store_; }

    bool OnTriggerUsed(platform::GameObject* player) override;
    bool OnTriggerUnUsed(platform::GameObject* player) override;

protected:
    void Awake() override;
    void Start() override;
    // Follows the game's save points once the game core has its bus.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMechanismFinished();
    void OnBeforeSave(const BeforeSaveEvent&);
    MechanismCollection* Window() const;

    std::unique_ptr<ItemCollectionBase> store_;
    std::unique_ptr<PrefsCollectionSaver> saver_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(MechanismTrigger, "Survival.Mechanisms.MechanismTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MechanismTrigger, blueprintId, uniqueName, slots)

}  // namespace game::inventory
