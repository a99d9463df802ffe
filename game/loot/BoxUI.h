#pragma once
// The item collection of the shared loot window: the cells and currencies of
// the open container (BoxTrigger) and the window's four actions: take all into
// the inventory, put the player's loot in, sort, take the currencies. During
// the first-game tutorial it requests the looting tips and reports the
// looting steps.
//
// The loot window component (LootWindow) owns it with the scene's UI and hands
// it to the inventory manager (lootWindow). Between two openings it holds no
// item; its name is "Box" while closed.

#include <cstdint>
#include <string>
#include <vector>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Animator;
class GameObject;
class RectTransform;
}

namespace game {

class BoxTrigger;
class HackLootContainerView;
namespace windows {
class UIWindow;
}

class BoxUI : public ItemCollectionBase {
public:
    static constexpr const char* kClosedName = "Box";
    static constexpr const char* kTakeAllHintKey = "Inventory_HintBox_TakeAll";
    static constexpr const char* kFullAnimation = "ShowIsFull";

    BoxUI();
    ~BoxUI() override;

    platform::Event<bool> TutorialLootingToggled;
    platform::Event<> TookAll;
    // Heard whenever the window hides.
    void AddOnClosed(platform::Delegate<void()> listener) { closed_.Add(std::move(listener)); }
    bool RemoveOnClosed(const platform::Delegate<void()>& listener) { return closed_.Remove(listener); }

    // Scene parts; any may be absent.
    platform::WeakRef<windows::UIWindow> window;
    platform::WeakRef<platform::RectTransform> takeAllButton;
    platform::WeakRef<platform::GameObject> extraControls;
    platform::WeakRef<platform::GameObject> putAllButton;
    platform::WeakRef<platform::GameObject> closeButton;
    platform::WeakRef<platform::GameObject> takeAllTipOverlay;
    platform::WeakRef<platform::GameObject> closeTipOverlay;
    platform::WeakRef<platform::Animator> takeAllFullAnimator;
    platform::WeakRef<platform::Animator> putAllFullAnimator;
    HackLootContainerView* hackView = nullptr;

    bool resizeOnSetItems = true;
    // Set by the open container.
    bool IsLoot = false;
    bool HasStorage = false;
    std::string OpenBoxName;
    // The box whose cells the window shows; none between openings.
    platform::WeakRef<BoxTrigger> openBox;
    // Tutorial mode; the first-game tutorial script sets it.
    bool RunTutorial = false;

    std::int32_t tipCounter() const { return tipCounter_; }
    bool closeTipShown() const { return closeTipShown_; }
    std::string tutorialKey() const { return tutorialKey_; }
    // The slot the window selects when it shows; -1 before.
    std::int32_t selectedSlot() const { return selectedSlot_; }
    static std::int32_t InventoryHintBoxTakeAll();
    static void InventoryHintBoxTakeAll(std::int32_t value);

    // Neither this collection nor the hack-loot part holds an item (currencies do not count).
    bool IsEmpty() const override;
    bool SwapOrMerge(std::uint32_t slot1, ItemCollectionBase& collection2, std::uint32_t slot2,
                     bool repaint = true) override;
    // A currency item books its units as the collection's currency.
    bool SetItem(std::uint32_t slot, InventoryItemBase* item) override;
    using ItemCollectionBase::SetItem;
    void SetItems(const ItemList& toSet, bool setParent, bool repaint) override;
    std::vector<ItemUsability> GetExtraItemUsabilities(std::vector<ItemUsability> basic) override;

    void TakeCurrencies();
    void PutAll();
    void SortAll();
    void TakeAll();
    bool CanPartialMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot);
    bool PartialMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, bool repaint,
                      bool fireEvents);
    void SetTutorialKey(const std::string& key);

    // The window's shown and hidden callbacks.
    void OnWindowShown();
    void OnWindowHidden();

private:
    void RequestHighlight(platform::RectTransform* target, const struct TutorialBubbleArgs& args);

    std::int32_t tipCounter_ = 0;
    std::int32_t selectedSlot_ = -1;
    bool closeTipShown_ = false;
    bool firstLootingPublished_ = false;
    bool lockerLootingPublished_ = false;
    std::string tutorialKey_;
    std::vector<ItemCollectionBase*> playerCollections_;
    platform::Event<> closed_{platform::EventErrorPolicy::LogAndContinue};
};

}  // namespace game
