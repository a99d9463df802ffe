#include "screens/inventory/mechanisms/MechanismTrigger.h"

#include "game/building/mechanisms/MechanismFinish.h"
#include "game/core/NamedEventRegistry.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game::inventory {

MechanismTrigger::MechanismTrigger() : store_(std::make_unique<ItemCollectionBase>()) {}

MechanismTrigger::~MechanismTrigger() = default;

void MechanismTrigger::Awake() {
    store_->collectionName = "Mechanism_" + uniqueName;
    store_->ignoreGridBounds = true;
    store_->InitialCollectionSize(slots);
    store_->Awake();
}

void MechanismTrigger::OnEnable() {
    NamedEventRegistry::StartListening(MechanismFinish::kFinishedEvent, *this, [this] { OnMechanismFinished(); });
}

void MechanismTrigger::OnDisable() { NamedEventRegistry::StopListening(MechanismFinish::kFinishedEvent, *this); }

void MechanismTrigger::OnDestroy() {
    // The window must not hand items back to a trigger that is gone: it lets go first.
    MechanismCollection* window = Window();
    if (window && window->OpenerName() == uniqueName) {
        window->Close();
        window->Release();
    }
}

MechanismCollection* MechanismTrigger::Window() const {
    return dynamic_cast<MechanismCollection*>(GameWindows::Current().mechanism);
}

bool MechanismTrigger::OnTriggerUsed(platform::GameObject*) {
    MechanismCollection* window = Window();
    if (!window) {
        platform::Log::Warning(kNoWindowWarning, this);
        return false;
    }
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    const BlueprintEntity* blueprint = catalog ? catalog->GetBlueprint(blueprintId) : nullptr;
    if (!blueprint) platform::Log::Error(kMissingBlueprint + std::to_string(blueprintId), this);
    window->Open(*this, blueprint);
    return false;
}

bool MechanismTrigger::OnTriggerUnUsed(platform::GameObject*) { return false; }

void MechanismTrigger::OnMechanismFinished() {
    MechanismCollection* window = Window();
    if (!window || window->OpenerName() != uniqueName) return;
    platform::Log::Info("[Mechanism] " + uniqueName + " repaired", this);
}

}  // namespace game::inventory
