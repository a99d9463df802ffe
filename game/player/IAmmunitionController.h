#pragma once
// The ammunition of one weapon in one item collection: which kind is in use,
// how many units of it the collection holds, one unit consumed per shot.

#include <cstdint>
#include <functional>

namespace game {

class IAmmunitionController {
public:
    using CountListener = std::function<void(std::int64_t)>;
    using AmmoListener = std::function<void(std::uint32_t)>;
    // A listener's handle, for removing it again.
    using ListenerId = std::uint64_t;

    virtual ~IAmmunitionController() = default;

    virtual ListenerId AddOnChangeCount(CountListener listener) = 0;
    virtual void RemoveOnChangeCount(ListenerId id) = 0;
    virtual ListenerId AddOnChangeAmmo(AmmoListener listener) = 0;
    virtual void RemoveOnChangeAmmo(ListenerId id) = 0;
    virtual std::uint32_t AmmoId() const = 0;
    virtual void SetAmmoId(std::uint32_t value) = 0;
    virtual std::int64_t Count() const = 0;
    virtual void SetCount(std::int64_t value) = 0;
    virtual std::uint32_t WeaponId() const = 0;
    // The weapon uses ammunition at all.
    virtual bool HasAmmo() const = 0;
    // Uses one unit; true when the shot may go off.
    virtual bool Consume() = 0;
    virtual bool CanConsume() const = 0;
    // Recounts from the collection.
    virtual void ForceUpdate() = 0;
    // Releases this holder's share.
    virtual void Dispose() = 0;
};

} // namespace game
