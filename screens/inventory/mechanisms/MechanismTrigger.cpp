#include "screens/inventory/mechanisms/MechanismTrigger.h"

#include "framework/events/EventManager.h"
#include "game/building/mechanisms/MechanismFinish.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/NamedEventRegistry.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game::inventory {

MechanismTrigger::MechanismTrigger() : store_(std::make_unique<ItemCollectionBase>()) {}

MechanismTrigger::~MechanismTrigger() {
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
}

void MechanismTrigger::Awake() {
    store_->collectionName = "Mechanism_" + uniqueName;
    store_->ignoreGridBounds = true;
    store_->InitialCollectionSize(slots);
    store_->Awake();
}

void MechanismTrigger::Start() {
    // The trigger saves its store itself, so that items lent to an open window
    // are written too.
    saver_ = std::make_unique<PrefsCollectionSaver>(*store_, nullptr);
    saver_->owner = &GetGameObject();
    saver_->Start(nullptr);
}

void MechanismTrigger::Update() {
    if (bus_) return;
    GameCore* core = GameCore::Instance();
    if (!core || !core->Bus()) return;
    bus_ = core->Bus();
    bus_->Subscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
}

void MechanismTrigger::OnBeforeSave(const BeforeSaveEvent&) {
    if (!saver_) return;
    MechanismCollection* window = Window();
    if (window && window->OpenerName() == uniqueName)
        window->WithItemsInStore([this] { saver_->Save(); });
    else
        saver_->Save();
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
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &MechanismTrigger::OnBeforeSave);
    bus_ = nullptr;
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
