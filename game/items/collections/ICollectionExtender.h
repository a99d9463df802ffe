#pragma once
// A collection that adds slots to another one while it holds something (the
// equipment, whose bag extends the player's inventory).

namespace game {

class ItemCollectionBase;

class ICollectionExtender {
public:
    virtual ~ICollectionExtender() = default;
    // The collection that gains the slots; may be null.
    virtual ItemCollectionBase* extendingCollection() const = 0;
    // The collection that does the extending.
    virtual ItemCollectionBase* extenderCollection() = 0;
};

}  // namespace game
