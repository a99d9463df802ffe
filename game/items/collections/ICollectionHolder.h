#pragma once
// A scene component that carries an item collection (a PlayerCollection): what
// components beside it (a populator) fill.

namespace game {

class ItemCollectionBase;

class ICollectionHolder {
public:
    virtual ~ICollectionHolder() = default;
    // Null while there is none (before it wakes).
    virtual ItemCollectionBase* HeldCollection() const = 0;
};

}  // namespace game
