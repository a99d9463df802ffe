/*
 * Turns a use of the door into a request to the inventory's card reader. Awake finds the two
 * windows by name and sets setUp_, without which Interact does nothing. The base Interact is not
 * called, so neither its delay nor its trigger plays a part.
 */
#include "game/locations/doors/CardAccessObject.h"

#include "game/core/manager/GameManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/doors/ICardReaderLink.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "ui/windows/UIWindow.h"

namespace game {
namespace {

void ShowWindow(platform::GameObject* object) {
    if (!object) return;
    if (auto* window = object->GetComponent<windows::UIWindow>())
        window->Show();
    else
        object->SetActive(true);
}

} // namespace

void CardAccessObject::Awake() {
    // Returning here skips the base wake too, so the door gets no closed tag, trigger or sound
    // source.
    if (!GameManager::Instance()) return;
    DoorObject::Awake();
    interactionType = InteractionKind::Interacting;
    inventoryWindow_ = platform::GameObject::Find(kInventoryWindowName);
    cardWindow_ = platform::GameObject::Find(kCardWindowName);
    setUp_ = true;
}

void CardAccessObject::Interact() {
    if (!setUp_) return;
    ShowWindow(inventoryWindow_.Get());
    ShowWindow(cardWindow_.Get());
    InventoryManager* inventory = InventoryManager::Current();
    // The cast gives null both for an empty link and for an object that is no ICardReaderLink;
    // both end in the warning.
    auto* reader = inventory ? dynamic_cast<ICardReaderLink*>(inventory->cardReader.Get()) : nullptr;
    if (!reader) {
        platform::Log::Warning("[Doors] No card reader is linked: the card door \"" + GetGameObject().Name() +
                                   "\" cannot take its card",
                               this);
        return;
    }
    reader->InsertCard(cardId, *this);
}

void BunkerCardAccessDoor::Awake() {
    CardAccessObject::Awake();
    LogEmptyName(kEmptyNameText);
}

void BunkerCardAccessDoor::Close() { CloseWithClip("Close", true); }

} // namespace game
