#pragma once
// What a card-access door asks of the card reader of the card-access window:
// get ready for this door and this card. When the right card is put in, the
// reader opens the door, hides its window and empties its slot. The reader
// component links itself in InventoryManager::cardReader.

#include <cstdint>

namespace game {

class DoorObject;

class ICardReaderLink {
public:
    virtual ~ICardReaderLink() = default;
    virtual void InsertCard(std::uint32_t cardItemId, DoorObject& door) = 0;
};

} // namespace game
