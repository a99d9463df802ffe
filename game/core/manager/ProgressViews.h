#pragma once
// What the player's progress needs of screens and services that other parts of
// the game own: the inventory window's gold, experience and level labels, the
// shop, and the balance constants. Each is optional; without one the
// controllers only store and announce.
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The inventory window sets itself as current while it exists.
class InventoryProgressView {
public:
    virtual ~InventoryProgressView() = default;
    virtual void SetGold(std::int32_t gold) = 0;
    virtual void SetExperience(std::int32_t experience, bool notify) = 0;
    virtual void SetLevel(std::int32_t level, bool fireEvents) = 0;

    static InventoryProgressView* Current() { return current_; }
    static void SetCurrent(InventoryProgressView* view) { current_ = view; }

private:
    static inline InventoryProgressView* current_ = nullptr;
};

// The standard crafting window, current while it exists; a found blueprint
// asks it to refresh its list.
class CraftingWindowRefresh {
public:
    virtual ~CraftingWindowRefresh() = default;
    virtual void MarkForRefresh() = 0;

    static CraftingWindowRefresh* Current() { return current_; }
    static void SetCurrent(CraftingWindowRefresh* window) { current_ = window; }

private:
    static inline CraftingWindowRefresh* current_ = nullptr;
};

class IGoldShop {
public:
    virtual ~IGoldShop() = default;
    virtual void OpenShop(std::int32_t offerId) = 0;
};

// Integer balance constants by name; nullopt for a name it does not hold.
class IBalanceConstants {
public:
    virtual ~IBalanceConstants() = default;
    virtual std::optional<std::int32_t> FindInt(std::string_view name) const = 0;
};

} // namespace game
