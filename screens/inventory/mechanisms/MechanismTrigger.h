#pragma once
// The use side of one mechanism of the home: using it opens the home's
// mechanism window for its blueprint, lending it the items placed into this
// mechanism so far, which it keeps in its own store between visits. When a
// mechanism is finished, only the trigger that opened the window answers.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "ui/general/ITriggerUseHandler.h"

namespace game {
class ItemCollectionBase;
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
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnMechanismFinished();
    MechanismCollection* Window() const;

    std::unique_ptr<ItemCollectionBase> store_;
};
HF_TYPE(MechanismTrigger, "Survival.Mechanisms.MechanismTrigger", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MechanismTrigger, blueprintId, uniqueName, slots)

}  // namespace game::inventory
