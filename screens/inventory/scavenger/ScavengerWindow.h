#pragma once
// The scavenger's trading window, as far as the sell-count toggles need it:
// while it is shown, a bag item the player uses appears in the window as a
// copy (the bag keeps the item), and each of its slots' toggles offers some
// units of the copy. The copies go when the window hides or goes. The window
// reads the offer's total value from its slots' toggles. Selling is not here.
//
// While it lives it is the game's scavenger window (GameWindows); its
// collection ("Scavenger") is what its collection view shows.

#include <cstdint>
#include <memory>

#include "game/items/collections/ICollectionHolder.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/inventory/slots/GameWindows.h"

namespace platform {
class Button;
}

namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class ScavengerWindow : public platform::Behaviour, public IScavengerWindow, public ICollectionHolder {
    HF_TYPE_BODY(ScavengerWindow)
public:
    static constexpr const char* kCollectionName = "Scavenger";

    std::uint32_t slots = 8;
    platform::WeakRef<platform::Button> closeButton;

    ScavengerWindow();
    ~ScavengerWindow() override;

    // Shown: the window on this object is visible (without one, the object is active).
    bool IsVisible() const override;
    // Shows a copy of the item with its stack; the bag keeps the item, so the
    // answer is false. An item already shown, or a full window, shows nothing.
    bool GiveItem(InventoryItemBase& item) override;
    ItemCollectionBase* HeldCollection() const override { return offers_.get(); }

    // How many units of the item the player holds: no offer may go beyond them.
    std::uint32_t HeldCount(std::uint32_t itemId) const;
    // The sum of the values its slots' toggles offer.
    float OfferValue() const;
    // Removes every copy.
    void ClearOffers();
    // The close button: hides the window (its copies go with it).
    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<ItemCollectionBase> offers_;
};
HF_TYPE(ScavengerWindow, "Survival.Inventory.UI.ScavengerWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScavengerWindow, slots, closeButton)

}  // namespace game::inventory
