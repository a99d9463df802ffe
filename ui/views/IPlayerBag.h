#pragma once
// The player's bag as the full-bag marker sees it: the inventory collection
// that the game's inventory manager holds for the player. The game serves it
// (one for the whole program); declared here so that the marker need not know
// the game.

#include <functional>
#include <vector>

#include "platform/runtime/Event.h"

namespace game::views {

class IPlayerBag {
public:
    virtual ~IPlayerBag() = default;

    // Whether the inventory manager exists now.
    virtual bool HasManager() const = 0;
    // True when the bag exists and none of its slots is empty, counted over its items.
    virtual bool IsFull() const = 0;
    // Connects `changed` to the bag's eight change events (items added, resized,
    // item set, currency changed, slots swapped, item dropped, used, removed);
    // nothing without a bag.
    virtual std::vector<platform::Connection> Watch(std::function<void()> changed) = 0;

    // Null unsets it; whoever sets it unsets it before it goes.
    static void SetCurrent(IPlayerBag* bag);
    static IPlayerBag* Current();
};

}  // namespace game::views
