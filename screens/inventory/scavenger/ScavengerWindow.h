#pragma once
// The scavenger's trading window: while it is shown, a bag item the player
// uses appears in the window as a copy (the bag keeps the item), and each of
// its slots' toggles offers some units of the copy. The total shows what the
// offered units are worth by their price stat; the sell button takes the
// offered units out of the bag and pays that much gold ("Scavenger"), with a
// flying label. The copies go when the window hides or goes; as the bag never
// gave them up, closing or quitting with offers loses nothing.
//
// The offer-all button shows and offers every bag item that has a price, each
// with as many units as the player holds of it, up to a full stack.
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
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/scavenger/ScavengerFlyLabel.h"
#include "screens/inventory/slots/GameWindows.h"


namespace game {
class ItemCollectionBase;
}

namespace game::inventory {

class ScavengerWindow : public platform::Behaviour, public IScavengerWindow, public ICollectionHolder {
    HF_TYPE_BODY(ScavengerWindow)
public:
    static constexpr const char* kCollectionName = "Scavenger";

    static constexpr const char* kGoldSource = "Scavenger";

    std::uint32_t slots = 8;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Button> sellButton;
    platform::WeakRef<platform::Button> offerAllButton;
    platform::WeakRef<platform::Text> totalText;
    // Cloned under flyParent with the gold of each sale.
    platform::WeakRef<ScavengerFlyLabel> flyLabelTemplate;
    platform::WeakRef<platform::RectTransform> flyParent;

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
    // The offer's worth in whole gold; the sell button is live when it is not 0.
    std::int32_t Recount();
    // Sells the offered units the player still holds; the gold paid.
    std::int32_t Sell();
    void SellOffers() { Sell(); }
    // Offers every priced item of the bag; items past the window's slots are left out.
    void OfferAll();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnShown();
    void OnHidden();

    std::unique_ptr<ItemCollectionBase> offers_;
};
HF_TYPE(ScavengerWindow, "Survival.Inventory.UI.ScavengerWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(ScavengerWindow, slots, closeButton, sellButton, offerAllButton, totalText, flyLabelTemplate, flyParent)

}  // namespace game::inventory
