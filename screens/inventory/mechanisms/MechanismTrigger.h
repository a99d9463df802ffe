#pragma once
// The use side of one mechanism of the home: using it opens the home's
// mechanism window for its blueprint, lending it the items placed into this
// mechanism so far, which it keeps in its own store between visits and saves
// at every save point under "Mechanism_" + uniqueName, lent items included.
// When a mechanism is finished, only the trigger that opened the window answers.
// A mechanism with a completed form (the repaired vehicle) gives way to it
// once finished, and for good: the repair is remembered under
// "Mechanism_" + uniqueName + "_Completed".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "game/building/IContainedItems.h"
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

class MechanismTrigger : public platform::Behaviour, public general::ITriggerUseHandler, public IContainedItems {
    HF_TYPE_BODY(MechanismTrigger)
public:
    static constexpr const char* kNoWindowWarning = "Mechanism trigger in scene, but no mechanism window found";
    static constexpr const char* kMissingBlueprint = "Missing mechanism blueprint for ";
    // The last radio stage: the hero says so.
    static constexpr std::int32_t kLastRadioBlueprint = 169;
    static constexpr const char* kLastRadioKey = "Radio_Popup/HopeHearSomeone";

    std::int32_t blueprintId = 0;
    std::string uniqueName;
    std::uint32_t slots = 4;
    // A mechanism repaired in stages (the radio mast): the blueprint of each
    // next radio level in turn; the last one stays once all are done. Empty:
    // blueprintId alone.
    std::vector<std::int32_t> levelBlueprints;
    // The object that stands in the mechanism's place once it is repaired (none: it stays).
    platform::WeakRef<platform::GameObject> completedForm;

    MechanismTrigger();
    ~MechanismTrigger() override;

    ItemCollectionBase& Store() { return *store_; }
    // The blueprint the next use opens.
    std::int32_t CurrentBlueprintId() const;
    // The parts put in so far, those lent to the open window included.
    int CountContainedItems() const override;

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
    std::string CompletedKey() const { return "Mechanism_" + uniqueName + "_Completed"; }
    void ShowCompletedForm();

    std::unique_ptr<ItemCollectionBase> store_;
    std::unique_ptr<PrefsCollectionSaver> saver_;
    platform::WeakRef<framework::EventManager> bus_;
};
HF_TYPE(MechanismTrigger, "Survival.Mechanisms.MechanismTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MechanismTrigger, blueprintId, uniqueName, slots, completedForm, levelBlueprints)

}  // namespace game::inventory
