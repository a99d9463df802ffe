#pragma once
// The one mechanism window of the home: a slot per item the mechanism's
// blueprint requires, each labelled with what the player could bring of it
// over what is required (the collected text once full), and the four buttons: finish, fill from the bag, fill from the
// home storage, and the shop. A trigger opens it for its mechanism and lends
// it the items placed there so far; they go back to that trigger when the
// window hides, so a mechanism keeps its items between visits.
//
// While it lives it is the game's mechanism window (GameWindows): the bag's
// slots ask it which slots to highlight and drop dragged stacks onto it.
//
// The header names what the repair yields (its first result item: icon, name,
// description); the reward slot shows that item, and a press on it or on a
// required slot opens the item's description panel.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/actors/mechanisms/MechanismSlots.h"
#include "game/items/collections/ICollectionHolder.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/math/Color.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/GameWindows.h"

namespace game {
class BlueprintEntity;
class IItemBase;
class ItemCollectionBase;
}

namespace game::inventory {

class ItemCollectionSlotUI;
class ItemCollectionView;
class MechanismTrigger;

class MechanismCollection : public platform::Behaviour, public IMechanismWindow, public ICollectionHolder {
    HF_TYPE_BODY(MechanismCollection)
public:
    static constexpr const char* kItemsName = "MechanismItemsUI";
    static constexpr const char* kCollectedKey = "Crafting_Popup/Collected";

    std::uint32_t slots = 4;
    platform::WeakRef<platform::Button> finishButton;
    platform::WeakRef<platform::Button> fillFromInventoryButton;
    platform::WeakRef<platform::Button> fillFromStorageButton;
    platform::WeakRef<platform::Button> shopButton;
    platform::WeakRef<platform::Button> closeButton;
    // The header: what the repair yields.
    platform::WeakRef<platform::Image> headerIcon;
    platform::WeakRef<platform::Text> headerName;
    platform::WeakRef<platform::Text> headerDescription;
    // The reward slot: the yielded item's icon; a press describes it.
    platform::WeakRef<platform::Image> rewardIcon;
    platform::WeakRef<platform::Button> rewardButton;
    platform::Color collectedTextColor{192.f / 255.f, 252.f / 255.f, 172.f / 255.f, 1.f};
    platform::Color missingTextColor{1.f, 172.f / 255.f, 144.f / 255.f, 1.f};

    MechanismCollection();
    ~MechanismCollection() override;

    // Binds the window to the trigger's mechanism (its items move into the
    // slots) and shows what it needs. A window bound to another trigger hands
    // that one's items back first.
    void Open(MechanismTrigger& opener, const BlueprintEntity* blueprint);
    // Hands the items back to the trigger that opened the window and forgets it.
    void Release();
    // Runs the action with the lent items back in the opener's store, then
    // lends them again: a save point while the window is open keeps them.
    void WithItemsInStore(const std::function<void()>& action);
    const std::string& OpenerName() const { return openerName_; }
    const BlueprintEntity* Blueprint() const { return blueprint_; }
    MechanismSlots& Slots() { return mechanism_; }
    // The first result item of the bound blueprint, when it has one the catalogue knows.
    std::optional<std::uint32_t> RewardId() const;
    // The view of slot i in the window, or none.
    ItemCollectionSlotUI* SlotView(std::uint32_t index) const;
    // Opens the description panel of the reward (nothing without one).
    void ShowRewardDescription();

    // IMechanismWindow
    bool IsVisible() const override;
    void HighlightRequiredSlots(InventoryItemBase& item) override;
    bool AddItem(std::uint32_t index, InventoryItemBase& item) override;
    void ClearHighlights() override;
    bool IsHighlighted(std::uint32_t index) const;

    ItemCollectionBase* HeldCollection() const override { return items_.get(); }

    // The slots' texts and the buttons' states.
    void Refresh();
    void FillFromInventory();
    void FillFromStorage();
    // True when the mechanism was finished (the window then hides).
    bool Finish();
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnShown();
    void OnHidden();
    void OnFinishClicked() { Finish(); }
    // Each item object that enters an empty slot is told to the game (MechanismItemEvent).
    void OnItemEntered(InventoryItemBase& item);
    bool StorageHasSome();
    void ShowHeader();
    void PaintSlots();
    ItemCollectionView* SlotsView() const;
    const IItemBase* Reward() const;

    std::unique_ptr<ItemCollectionBase> items_;
    MechanismSlots mechanism_;
    platform::WeakRef<MechanismTrigger> opener_;
    std::string openerName_;
    const BlueprintEntity* blueprint_ = nullptr;
    // The opener's items are in this window (from Open until it hides).
    bool lent_ = false;
    std::vector<bool> highlighted_;
    bool paintPending_ = false;
};
HF_TYPE(MechanismCollection, "Survival.Mechanisms.MechanismCollection", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MechanismCollection, slots, finishButton, fillFromInventoryButton, fillFromStorageButton, shopButton,
          closeButton, headerIcon, headerName, headerDescription, rewardIcon, rewardButton,
          collectedTextColor, missingTextColor)

}  // namespace game::inventory
