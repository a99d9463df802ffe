#pragma once
// The ammunition of a weapon in one collection, in the weapon's order of
// preference: the first kind the collection holds is in use. It recounts when
// the collection's contents change (added, removed, set, moved, unstacked,
// merged, swapped, dropped, resized, sorted) and when it is read: a stack made
// smaller in its slot (a partial removal) raises no event of the collection.
// A shot that finds the counted units gone recounts before it answers: it goes
// off only when it took a unit.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/items/collections/ItemCollectionBase.h"
#include "game/player/IAmmunitionController.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class AmmunitionController final : public IAmmunitionController {
public:
    AmmunitionController(ItemCollectionBase& itemCollection, std::vector<std::uint32_t> ammoIds,
                         std::uint32_t weaponId, std::function<void()> disposeAction);
    ~AmmunitionController() override;
    AmmunitionController(const AmmunitionController&) = delete;
    AmmunitionController& operator=(const AmmunitionController&) = delete;

    ListenerId AddOnChangeCount(CountListener listener) override;
    void RemoveOnChangeCount(ListenerId id) override;
    ListenerId AddOnChangeAmmo(AmmoListener listener) override;
    void RemoveOnChangeAmmo(ListenerId id) override;
    std::uint32_t AmmoId() const override;
    void SetAmmoId(std::uint32_t value) override;
    std::int64_t Count() const override;
    void SetCount(std::int64_t value) override;
    std::uint32_t WeaponId() const override { return weaponId_; }
    bool HasAmmo() const override { return !ammoIds_.empty(); }
    bool Consume() override;
    bool CanConsume() const override { return Count() != 0; }
    void ForceUpdate() override;
    // ForceUpdate for the readers: the stored values and their events follow
    // the collection.
    void Refresh() const;
    void Dispose() override;

    bool Alive() const { return alive_; }

private:
    // The first preferred kind held (or the last tried) and its units.
    void Find(std::uint32_t& ammoId, std::int64_t& count);
    void Subscribe(ItemCollectionBase& collection);

    bool refreshing_ = false;
    std::map<ListenerId, CountListener> onChangeCount_;
    std::map<ListenerId, AmmoListener> onChangeAmmo_;
    ListenerId nextListener_ = 1;
    platform::WeakRef<ItemCollectionBase> itemCollection_;
    std::vector<std::uint32_t> ammoIds_;
    std::function<void()> disposeAction_;
    ItemList itemBuffer_;
    bool alive_ = true;
    std::uint32_t ammoId_ = 0;
    std::int64_t count_ = 0;
    std::uint32_t weaponId_ = 0;
    std::vector<platform::Connection> connections_;
};

} // namespace game
