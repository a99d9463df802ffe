/*
 * Shows one vehicle's fuel and moves it between the vehicle's store, the window's slots, the tank
 * and the bag. OpenTransport borrows the items from the opener's store, Fill and Drain let
 * TransportFuel work on them with the bag as receiver, and RefreshFuel redraws the buttons and
 * gauge from the result. Hiding, releasing or destroying the window moves the items back, so
 * opener_ has to stay set until that move is done. lent_ tells whether the items are here, and
 * shielding_ pairs the player's invulnerability with its removal.
 */
#include "screens/inventory/mechanisms/TransportWindow.h"

#include "framework/events/EventManager.h"
#include "game/actors/mechanisms/InventoryFuelReceiver.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerSceneController.h"
#include "game/crafting/BlueprintCatalog.h"
#include "game/crafting/BlueprintEntity.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemEvents.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/locations/scene/TransportTrigger.h"
#include "game/player/PlayerMainCharacterController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "screens/inventory/mechanisms/SlotMoves.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

// An empty translation counts as missing, so the caller gets the fallback instead of a blank text.
std::string TextOr(const char* key, const char* fallback) {
    std::string text;
    if (platform::LocalizationManager::TryGetTranslation(key, text) && !text.empty()) return text;
    return fallback;
}

// Converts by number alone, so both enums must keep the same value for the same vehicle.
TransportType KindOf(VehicleType type) { return static_cast<TransportType>(static_cast<std::int32_t>(type)); }

void Apply(platform::Button* button, bool shown, bool interactable) {
    if (!button) return;
    button->GetGameObject().SetActive(shown);
    button->interactable = interactable;
}

}  // namespace

// The bag as the receiver, refusing through the window's full-bag notice.
class TransportWindow::Receiver : public ITransportItemReceiver {
public:
    Receiver(TransportWindow& window, InventoryManager& bag) : window_(window), bag_(bag) {}
    // Asks the window and not the bag, so that a refused unit also brings up the notice.
    bool CanReceive(std::uint32_t itemId) override { return window_.CanReceive(itemId); }
    void Receive(std::uint32_t itemId, const std::string& source) override {
        InventoryFuelReceiver(bag_).Receive(itemId, source);
    }

private:
    // Plain references: a receiver must not outlive the Fill or Drain call that makes it on its
    // stack.
    TransportWindow& window_;
    InventoryManager& bag_;
};

TransportWindow::TransportWindow()
    : fuel_(std::make_unique<ItemCollectionBase>()), items_(std::make_unique<ItemCollectionBase>()) {}

TransportWindow::~TransportWindow() = default;

void TransportWindow::Awake() {
    fuel_->collectionName = kFuelName;
    fuel_->ignoreGridBounds = true;
    fuel_->InitialCollectionSize(fuelSlots);
    fuel_->Awake();
    // The vehicle's blueprint grid holds nothing the player can use, so other items stay in the bag.
    items_->collectionName = kItemsName;
    items_->InitialCollectionSize(0);
    items_->Awake();
    GameWindows::Current().transport = this;
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->AddOnShow({this, &TransportWindow::OnShown});
        window->AddOnHide({this, &TransportWindow::OnHidden});
    }
    if (platform::Button* b = fillButton.Get()) b->onClick.AddListener(platform::Delegate<void()>(this, &TransportWindow::Fill));
    if (platform::Button* b = drainButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &TransportWindow::Drain));
    if (platform::Button* b = departButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &TransportWindow::Depart));
    if (platform::Button* b = closeButton.Get())
        b->onClick.AddListener(platform::Delegate<void()>(this, &TransportWindow::Close));
    // Drain stays hidden until RefreshFuel has a tank to judge by.
    Apply(drainButton.Get(), false, false);
}

void TransportWindow::OnDestroy() {
    if (auto* window = GetComponent<windows::UIWindow>()) {
        window->RemoveOnShow({this, &TransportWindow::OnShown});
        window->RemoveOnHide({this, &TransportWindow::OnHidden});
    }
    // Called by hand because the hide hook has just been removed; it ends the invulnerability and
    // returns the fuel even when the window is destroyed while showing.
    OnHidden();
    // The fuel items outlive the window in their vehicle's store.
    ReleaseTransport();
    GameWindows::Current().Forget(static_cast<ITransportWindow*>(this));
}

bool TransportWindow::IsVisible() const {
    if (const auto* window = GetComponent<windows::UIWindow>()) return window->IsVisible();
    // Without a UIWindow the object's active state stands for visibility, which is also what Close
    // switches off.
    return GetGameObject().ActiveInHierarchy();
}

GameManagerTransportController* TransportWindow::Tanks() const {
    GameManager* manager = GameManager::Instance();
    return manager ? &manager->Transport() : nullptr;
}

void TransportWindow::OpenTransport(TransportTrigger& opener) {
    // Fuel of a previous vehicle must go home before opener_ changes, or it would end up in the
    // new vehicle's store. Reopening by the same trigger skips this and leaves items already lent
    // in their slots.
    if (opener_.Get() != &opener) ReleaseTransport();
    opener_ = &opener;
    transportName_ = opener.UniqueName();
    type_ = KindOf(opener.vehicleType);
    const BlueprintCatalog* catalog = BlueprintCatalog::Instance();
    blueprint_ = catalog ? catalog->GetBlueprint(opener.blueprintId) : nullptr;
    // The window still opens without a blueprint, but CanReceive then refuses every unit.
    if (!blueprint_) platform::Log::Error("Missing transport blueprint for " + transportName_, this);
    // Slots pair up by index: with 2 slots here, an item in the store's slot 2, the third one,
    // stays in the store.
    MoveSlots(opener.Store(), *fuel_);
    lent_ = true;
    RefreshFuel();
}

bool TransportWindow::IsOpenedBy(const TransportTrigger& trigger) const { return opener_.Get() == &trigger; }

void TransportWindow::ReleaseTransport() {
    // Comes before opener_ is cleared, since the store is reached through it. The vehicle type and
    // name are kept.
    if (TransportTrigger* opener = opener_.Get()) MoveSlots(*fuel_, opener->Store());
    lent_ = false;
    opener_ = nullptr;
    blueprint_ = nullptr;
}

// Lets the action see the vehicle's store as if nothing were lent: the fuel goes back, the action
// runs, and the fuel is borrowed again. With nothing lent, or the vehicle gone, the action just
// runs.
void TransportWindow::WithItemsInStore(const std::function<void()>& action) {
    TransportTrigger* opener = opener_.Get();
    if (!lent_ || !opener) {
        action();
        return;
    }
    MoveSlots(*fuel_, opener->Store());
    action();
    // Takes whatever the store holds by now, so changes the action made to the stored items show
    // up in the slots.
    MoveSlots(opener->Store(), *fuel_);
}

void TransportWindow::OnShown() {
    // The flag makes repeated shows add the invulnerability once, to match the single removal in
    // OnHidden.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance(); player && !shielding_) {
        player->AddInvulnerability();
        shielding_ = true;
    }
    RefreshFuel();
}

void TransportWindow::OnHidden() {
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance(); player && shielding_)
        player->RemoveInvulnerability();
    shielding_ = false;
    // opener_ is kept, so ReleaseTransport can still follow; slots already emptied are skipped by
    // MoveSlots. Showing the window again does not borrow the fuel by itself, OpenTransport does.
    if (TransportTrigger* opener = opener_.Get()) MoveSlots(*fuel_, opener->Store());
    lent_ = false;
}

void TransportWindow::RefreshFuel() {
    GameManagerTransportController* tanks = Tanks();
    if (!tanks || type_ == TransportType::None) {
        // With no tank to read, the fill button is visible but dead, and the gauge keeps its last
        // picture.
        Apply(fillButton.Get(), true, false);
        Apply(drainButton.Get(), false, false);
        return;
    }
    // The view is worked out from the tank, the slots and the two row tables, so it must be taken
    // anew after each change to any of them.
    const FuelView view = TransportFuel(*tanks, type_).View(*fuel_, fuelRows, drainRows);
    Apply(fillButton.Get(), view.fillShown, view.fillInteractable);
    Apply(drainButton.Get(), view.drainShown, view.drainInteractable);
    for (const auto& slot : fuel_->Items()) slot->Repaint();
    if (platform::Image* image = previewImage.Get()) image->SetFillAmount(view.preview);
    if (platform::Image* image = levelImage.Get()) image->SetFillAmount(view.level);
    if (platform::RectTransform* hand = needle.Get()) {
        platform::Transform& pivot = hand->GetTransform();
        const platform::Vector3 angles = pivot.LocalEulerAngles();
        // Only z turns the needle; x and y are written back as read to keep the tilt set in the
        // scene.
        pivot.SetLocalEulerAngles({angles.x, angles.y, view.needleZ});
    }
    if (platform::Button* b = departButton.Get()) b->interactable = true;
}

void TransportWindow::Fill() {
    GameManagerTransportController* tanks = Tanks();
    InventoryManager* bag = InventoryManager::Current();
    // Checked before the receiver is built, because it needs a bag to refer to.
    if (!tanks || !bag || type_ == TransportType::None) return;
    Receiver receiver(*this, *bag);
    TransportFuel(*tanks, type_).Fill(*fuel_, fuelRows, receiver);
    // Slots and tank may both have changed, so buttons and gauge are redrawn together.
    RefreshFuel();
}

void TransportWindow::Drain() {
    GameManagerTransportController* tanks = Tanks();
    InventoryManager* bag = InventoryManager::Current();
    if (!tanks || !bag || type_ == TransportType::None) return;
    Receiver receiver(*this, *bag);
    // Draining goes by drainRows, a table separate from the fuelRows that Fill uses.
    TransportFuel(*tanks, type_).Drain(*fuel_, drainRows, receiver);
    RefreshFuel();
}

bool TransportWindow::CanReceive(std::uint32_t itemId) {
    // This refusal and the one for a missing bag are silent; the notice below is for a bag that
    // has no room.
    if (!blueprint_) return false;
    InventoryManager* bag = InventoryManager::Current();
    if (!bag) return false;
    bool fits = false;
    // The probe gets a callback that does nothing; telling the player is left to the code below.
    InventoryFuelReceiver probe(*bag, [](std::uint32_t) {});
    fits = probe.CanReceive(itemId);
    if (fits) return true;
    ItemController* items = ItemController::Controller();
    const IItemBase* definition = items ? items->TryGetItemConfig(itemId) : nullptr;
    // An item without a definition is named by its number, so id 352 would read "352".
    const std::string name = definition ? definition->NameLocalize() : std::to_string(itemId);
    ItemWorld* world = ItemWorld::Current();
    if (world)
        world->langDatabase.collectionFull.Show(
            {name, definition ? definition->Description() : std::string(), TextOr(kFullKey, "Inventories")});
    // Without an ItemWorld neither the notice nor the signal goes out, but the unit is refused all
    // the same.
    if (framework::EventManager* bus = world ? world->EventBus() : nullptr) {
        InventoryFullSignal signal;
        signal.ItemName = name;
        signal.Source = "Transport";
        bus->Publish(signal);
    }
    return false;
}

void TransportWindow::Depart() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    manager->Transport().SelectTravelTransport(type_, transportName_);
    // Not recorded in shielding_, so OnHidden does not answer for this call; its removal belongs
    // to the one made in OnShown.
    if (PlayerMainCharacterController* player = PlayerMainCharacterController::Instance()) player->AddInvulnerability();
    platform::Log::Info("[Transport] " + transportName_ + " departs", this);
    // Closing comes before the map so that the hide step can put the fuel back into the vehicle's
    // store first.
    Close();
    if (GameManagerSceneController* scenes = manager->SceneControllerSection()) scenes->GoToMap();
}

void TransportWindow::Close() {
    if (auto* window = GetComponent<windows::UIWindow>())
        window->Hide();
    else
        GetGameObject().SetActive(false);
}

}  // namespace game::inventory
