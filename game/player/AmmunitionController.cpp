/*
 * Keeps a weapon's current ammunition kind and unit count in step with an item collection.
 * Collection events and reads both lead to ForceUpdate, which searches with Find and passes the
 * results to the setters, and these tell listeners only about real changes. Consume takes one unit
 * through the same recount. Dispose ends all of this for good.
 */
#include "game/player/AmmunitionController.h"

#include "game/items/InventoryItemBase.h"

namespace game {

AmmunitionController::AmmunitionController(ItemCollectionBase& itemCollection, std::vector<std::uint32_t> ammoIds,
                                           std::uint32_t weaponId, std::function<void()> disposeAction)
    : itemCollection_(itemCollection), ammoIds_(std::move(ammoIds)), disposeAction_(std::move(disposeAction)),
      weaponId_(weaponId) {
    Subscribe(itemCollection);
    // No listener can be registered yet, so the starting values are set without telling anyone.
    ForceUpdate();
}

// The connected handlers capture this, so they are cut before the members go. The dispose action
// is not run here, only by Dispose.
AmmunitionController::~AmmunitionController() { connections_.clear(); }

void AmmunitionController::Subscribe(ItemCollectionBase& c) {
    // Every change of the contents recounts: units leave a collection by moves
    // and drops too, not only by the add and remove events.
    auto recount = [this](auto&&...) { ForceUpdate(); };
    connections_.push_back(c.OnAddedItem.Connect(recount));
    connections_.push_back(c.OnRemovedItem.Connect(recount));
    connections_.push_back(c.OnSetItem.Connect(recount));
    connections_.push_back(c.OnUnstackedItem.Connect(recount));
    connections_.push_back(c.OnMergedSlots.Connect(recount));
    connections_.push_back(c.OnSwappedItems.Connect(recount));
    connections_.push_back(c.OnDroppedItem.Connect(recount));
    connections_.push_back(c.OnResized.Connect(recount));
    connections_.push_back(c.OnSorted.Connect(recount));
}

IAmmunitionController::ListenerId AmmunitionController::AddOnChangeCount(CountListener listener) {
    // Both listener kinds draw from one counter, so an id is not shared between them. An id is
    // returned even when nothing was stored, and removing it is harmless.
    const ListenerId id = nextListener_++;
    if (alive_ && listener) onChangeCount_.emplace(id, std::move(listener));
    return id;
}

void AmmunitionController::RemoveOnChangeCount(ListenerId id) { onChangeCount_.erase(id); }

IAmmunitionController::ListenerId AmmunitionController::AddOnChangeAmmo(AmmoListener listener) {
    const ListenerId id = nextListener_++;
    if (alive_ && listener) onChangeAmmo_.emplace(id, std::move(listener));
    return id;
}

void AmmunitionController::RemoveOnChangeAmmo(ListenerId id) { onChangeAmmo_.erase(id); }

void AmmunitionController::SetAmmoId(std::uint32_t value) {
    if (value == ammoId_) return;
    ammoId_ = value;
    // The loop runs over a copy, so a listener may add or remove listeners meanwhile. One removed
    // during the round is still called in it.
    const auto listeners = onChangeAmmo_;
    for (const auto& [id, listener] : listeners) listener(value);
}

void AmmunitionController::SetCount(std::int64_t value) {
    if (value == count_) return;
    count_ = value;
    const auto listeners = onChangeCount_;
    for (const auto& [id, listener] : listeners) listener(value);
}

// With kinds {7, 8} and only two stacks of 8 held, 30 and 12 units, the result is kind 8 and count
// 42. With neither held it is kind 8 and count 0, and with no kinds at all both are 0.
void AmmunitionController::Find(std::uint32_t& ammoId, std::int64_t& count) {
    itemBuffer_.clear();
    ammoId = 0;
    count = 0;
    ItemCollectionBase* collection = itemCollection_.Get();
    for (std::uint32_t id : ammoIds_) {
        ammoId = id;
        if (!collection) continue;
        collection->FindAll(id, itemBuffer_);
        if (!itemBuffer_.empty()) break;
    }
    for (const InventoryItemBase* item : itemBuffer_) count += item->CurrentStackSize();
}

std::uint32_t AmmunitionController::AmmoId() const {
    Refresh();
    return ammoId_;
}

std::int64_t AmmunitionController::Count() const {
    Refresh();
    return count_;
}

void AmmunitionController::Refresh() const {
    // A listener reading the count while it is raised sees the new values.
    if (refreshing_ || !alive_) return;
    // The readers are const, yet a read may change the stored values and call listeners. The flag
    // keeps a listener that reads in turn from starting another recount.
    auto& self = const_cast<AmmunitionController&>(*this);
    self.refreshing_ = true;
    self.ForceUpdate();
    self.refreshing_ = false;
}

void AmmunitionController::ForceUpdate() {
    if (!alive_) return;
    std::uint32_t ammoId = 0;
    std::int64_t count = 0;
    Find(ammoId, count);
    SetAmmoId(ammoId);
    SetCount(count);
}

bool AmmunitionController::Consume() {
    // A weapon without ammunition kinds fires freely, and nothing is taken.
    if (ammoIds_.empty()) return true;
    ItemCollectionBase* collection = itemCollection_.Get();
    // The counted units may have left without an event we follow: count
    // first, and go off only with a unit actually taken.
    Refresh();
    if (count_ == 0 || !collection) return false;
    const std::uint32_t removed = collection->RemoveItem(ammoId_, 1);
    // Taking part of a stack raises no event, so the recount is made by hand. After the last unit
    // of one kind it can already switch to the next, which is why the answer rests on removed and
    // not on the new count.
    ForceUpdate();
    return removed > 0;
}

void AmmunitionController::Dispose() {
    if (!alive_) return;
    // Cleared first, so calls arriving from here on no longer recount or add listeners, and reads
    // return the last values counted.
    alive_ = false;
    onChangeCount_.clear();
    onChangeAmmo_.clear();
    connections_.clear();
    itemCollection_ = nullptr;
    // The action is moved to a local and run last. No member is touched after it, so it may even
    // destroy this controller.
    std::function<void()> action = std::move(disposeAction_);
    disposeAction_ = nullptr;
    if (action) action();
}

} // namespace game
