#pragma once
// The window of a vehicle: its fuel slots, the fill and drain buttons, the
// tank's gauge (needle, level and the preview of what the slots would pour)
// and the depart button, which makes the vehicle the travel transport and
// goes to the world map. A vehicle's trigger opens it and lends it the fuel
// items the vehicle keeps; they go back to that vehicle when the window
// hides. While the window shows, the player takes no damage.
//
// While it lives it is the game's transport window (GameWindows): the bag's
// slots move fuel into its slots.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/actors/mechanisms/ItemFuelCount.h"
#include "game/actors/mechanisms/TransportFuel.h"
#include "game/items/collections/ICollectionHolder.h"
#include "game/locations/scene/ITransportWindowHost.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "screens/inventory/slots/GameWindows.h"

namespace platform {
class RectTransform;
}

namespace game {
class BlueprintEntity;
class ItemCollectionBase;
class TransportTrigger;
}

namespace game::inventory {

class TransportWindow : public platform::Behaviour,
                        public ITransportWindow,
                        public ICollectionHolder,
                        public ITransportWindowHost {
    HF_TYPE_BODY(TransportWindow)
public:
    static constexpr const char* kFuelName = "TransportFuelUI";
    static constexpr const char* kItemsName = "TransportItemsUI";
    static constexpr const char* kFullKey = "Inventory_Popup/IsFull_Inventories";

    std::uint32_t fuelSlots = 2;
    platform::WeakRef<platform::Button> fillButton;
    platform::WeakRef<platform::Button> drainButton;
    platform::WeakRef<platform::Button> departButton;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::RectTransform> needle;
    platform::WeakRef<platform::Image> levelImage;
    platform::WeakRef<platform::Image> previewImage;
    std::vector<ItemFuelCount> fuelRows;
    std::vector<ItemFuelCount> drainRows;

    TransportWindow();
    ~TransportWindow() override;

    const std::string& TravelTransportName() const { return transportName_; }
    TransportType Vehicle() const { return type_; }
    const BlueprintEntity* Blueprint() const { return blueprint_; }

    // ITransportWindowHost
    void OpenTransport(TransportTrigger& opener) override;
    bool IsOpenedBy(const TransportTrigger& trigger) const override;
    void ReleaseTransport() override;
    void WithItemsInStore(const std::function<void()>& action) override;

    // ITransportWindow
    bool IsVisible() const override;
    ItemCollectionBase& Fuel() override { return *fuel_; }
    ItemCollectionBase& Items() override { return *items_; }
    void Rebuild() override { RefreshFuel(); }

    ItemCollectionBase* HeldCollection() const override { return fuel_.get(); }

    // The buttons and the gauge from the tank and what the fuel slots hold.
    void RefreshFuel();
    void Fill();
    void Drain();
    // Selects the vehicle as the travel transport and goes to the world map.
    void Depart();
    // Whether one unit fits into the player's bags; tells the player when not.
    bool CanReceive(std::uint32_t itemId);
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class Receiver;

    void OnShown();
    void OnHidden();
    void OnFuelChanged() { RefreshFuel(); }
    GameManagerTransportController* Tanks() const;

    std::unique_ptr<ItemCollectionBase> fuel_;
    std::unique_ptr<ItemCollectionBase> items_;
    platform::WeakRef<TransportTrigger> opener_;
    std::string transportName_;
    TransportType type_ = TransportType::None;
    const BlueprintEntity* blueprint_ = nullptr;
    // The opener's fuel items are in this window (from the open until it hides).
    bool lent_ = false;
    // The invulnerability this window gave the player while it shows.
    bool shielding_ = false;
};
HF_TYPE(TransportWindow, "Survival.Transport.TransportWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(TransportWindow, fuelSlots, fillButton, drainButton, departButton, closeButton, needle, levelImage,
          previewImage, fuelRows, drainRows)

}  // namespace game::inventory
