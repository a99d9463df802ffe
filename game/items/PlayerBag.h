#pragma once
// Serves the UI's view of the player's bag: the first loot collection of the
// inventory manager bound now, read afresh on every call.

#include "ui/views/IPlayerBag.h"

namespace game {

class ItemCollectionBase;

class PlayerBag : public views::IPlayerBag {
public:
    bool HasManager() const override;
    bool IsFull() const override;
    std::vector<platform::Connection> Watch(std::function<void()> changed) override;

    // The bag of the manager bound now; null without one.
    static ItemCollectionBase* Collection();
    // Makes the program's one PlayerBag the UI's.
    static void Serve();
};

}  // namespace game
