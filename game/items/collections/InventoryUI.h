#pragma once
// The player's main inventory collection: its items can be used, its changes
// play sounds, it publishes an ItemReceivedEvent for every item object it
// receives and an InventoryFullSignal when it is full, and it has its own
// rules for dragging stacks into other windows' slots (a mechanism's
// requirement slots, the key-card reader, partial merges, swapping singles).
//
// Every move keeps each unit in exactly one slot: a stack moved whole leaves
// no object behind, and a move between two collections dirties both
// snapshots and raises the added and removed events of both.

#include <memory>

#include "game/items/collections/ItemCollectionBase.h"
#include "platform/runtime/FrameScheduler.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class ScrollRect;
}

namespace game::audio {
struct AudioClipInfo;
}

namespace game {

class InventoryUI : public ItemCollectionBase {
public:
    InventoryUI();
    ~InventoryUI() override;

    // Sounds (none by default).
    std::shared_ptr<audio::AudioClipInfo> swapSound;
    std::shared_ptr<audio::AudioClipInfo> currencySound;
    std::shared_ptr<audio::AudioClipInfo> sortSound;
    std::shared_ptr<audio::AudioClipInfo> itemAddedSound;

    // The scroll view of the window that shows it (the bag's grid), when it
    // has one: a frame after the collection is resized (a bag put on or taken
    // off), a view with a vertical scroll bar goes back to the top row.
    platform::WeakRef<platform::ScrollRect> scrollView;

    // Creation, then its own events play its sounds.
    void Awake() override;
    // The collection's sort, then the sort sound.
    void SortCollection() override;

    void AnalyticItemReceived(const ItemList& items, std::uint32_t amount, const std::string& source) override;
    void NotifyFullInventory(const std::string& itemName, const std::string& source) override;
    // The item's own use runs; a furniture or building item first clicks the
    // bag window's build button, which starts the building mode with it.
    bool OverrideUseMethod(InventoryItemBase& item) override;

    bool CanMoveIntoRequirementSlot(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot);
    bool MoveIntoRequirementSlot(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                                 bool repaint, bool fireEvents);
    bool CanMergePartly(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot);
    bool MergePartly(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, bool repaint,
                     bool fireEvents);
    bool SwapSingles(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, bool repaint,
                     bool fireEvents);
    bool SwapOrMerge(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                     bool repaint = true) override;
    bool SwapOrMerge2(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                      bool repaint) override;

private:
    void ScrollToTopLater(std::uint32_t, std::uint32_t);
    platform::Routine ScrollToTop();
    platform::FrameScheduler* scheduler_ = nullptr;
    platform::RoutineHandle scrolling_;

    void PlayItemAdded(const ItemList&, std::uint32_t, bool);
    void PlaySwapped(ItemCollectionBase*, std::uint32_t, ItemCollectionBase*, std::uint32_t);
    void PlayCurrencyChanged(float, CurrencyDecorator&);
    bool MoveGuards(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot) const;
    // Moves `amount` units of fromSlot onto toSlot's stack, or into it when empty.
    bool MoveUnits(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot,
                   std::uint32_t amount);
    // The notifications, log line, merged-slots event and repaints after a move.
    void AfterMove(std::uint32_t fromSlot, ItemCollectionBase& toCollection, std::uint32_t toSlot, std::uint32_t id,
                   std::uint32_t amount, InventoryItemBase* moved, bool repaint, bool fireEvents);
    static bool KeyCardReaderVisible();
    static bool MechanismWindowVisible();
};

}  // namespace game
