/*
 * Keeps a vehicle's fuel items in a store of its own and ties that store to the transport window
 * and the game's save event. Awake names and sizes the store, Start puts a saver on it, and Update
 * subscribes to saving once a bus exists. On a save, items lent to the window are counted in.
 */
#include "game/locations/scene/TransportTrigger.h"

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/SaveEvents.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "game/locations/scene/ITransportWindowHost.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/general/Trigger.h"
#include "ui/windows/UIWindow.h"

namespace game {

TransportTrigger::TransportTrigger() : store_(std::make_unique<ItemCollectionBase>()) {}

TransportTrigger::~TransportTrigger() {
    // Covers an object destroyed without OnDestroy; after OnDestroy bus_ is null and this does
    // nothing.
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &TransportTrigger::OnBeforeSave);
}

void TransportTrigger::Awake() {
    // The key is fixed here from the scene's name; an overrideName given later does not change it.
    store_->collectionName = "Transport_" + uniqueName;
    store_->ignoreGridBounds = true;
    store_->InitialCollectionSize(slots);
    store_->Awake();
}

void TransportTrigger::Start() {
    // The trigger saves its store itself, so that items lent to an open window are written too.
    saver_ = std::make_unique<PrefsCollectionSaver>(*store_, nullptr);
    saver_->owner = &GetGameObject();
    saver_->Start(nullptr);
}

void TransportTrigger::Update() {
    // A set bus_ also means "already subscribed", so the handler is not added again on later
    // frames.
    if (bus_) return;
    GameCore* core = GameCore::Instance();
    if (!core || !core->Bus()) return;
    bus_ = core->Bus();
    bus_->Subscribe<BeforeSaveEvent>(this, &TransportTrigger::OnBeforeSave);
}

void TransportTrigger::OnBeforeSave(const BeforeSaveEvent&) {
    // A save may come before Start has made the saver.
    if (!saver_) return;
    ITransportWindowHost* window = WindowHost();
    if (window && window->IsOpenedBy(*this))
        window->WithItemsInStore([this] { saver_->Save(); });
    else
        saver_->Save();
}

void TransportTrigger::OnDestroy() {
    // The window must not hand items back to a vehicle that is gone: it lets go first.
    ITransportWindowHost* window = WindowHost();
    if (window && window->IsOpenedBy(*this)) window->ReleaseTransport();
    if (framework::EventManager* bus = bus_.Get()) bus->Unsubscribe<BeforeSaveEvent>(this, &TransportTrigger::OnBeforeSave);
    bus_ = nullptr;
}

// Looks the host up afresh on each call and without a warning, since saving and destruction also
// ask for it; SetWindow adds the warning for actual use.
ITransportWindowHost* TransportTrigger::WindowHost() const {
    auto* trigger = GetComponent<general::Trigger>();
    windows::UIWindow* window = trigger ? trigger->Window() : nullptr;
    return window ? window->GetGameObject().GetComponent<ITransportWindowHost>() : nullptr;
}

ITransportWindowHost* TransportTrigger::SetWindow() {
    ITransportWindowHost* window = WindowHost();
    if (!window) platform::Log::Warning(kNoWindowWarning, this);
    return window;
}

bool TransportTrigger::OnTriggerUsed(platform::GameObject*) {
    if (ITransportWindowHost* window = SetWindow()) window->OpenTransport(*this);
    return false;
}

// The window hands the fuel items back when it hides.
bool TransportTrigger::OnTriggerUnUsed(platform::GameObject*) { return false; }

} // namespace game
