/*
 * Turns hover, click and key state into the pick-up of an item lying in the world, steered by one
 * settings object shared between the handlers. Pointer events run the base handler's part first,
 * then the settings decide on cursor and click. A click ends in Use, which plays a pointer exit
 * once the trigger reports success.
 */
#include "game/items/ItemTriggerInputHandler.h"

#include "game/items/ItemTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyName.h"
#include "platform/ui/events/EventData.h"
#include "ui/general/TriggerBase.h"

namespace game {

ItemTriggerInput& ItemTriggerInputHandler::Settings() {
    static ItemTriggerInput settings;
    return settings;
}

ItemTrigger* ItemTriggerInputHandler::itemTrigger() {
    // The lookup is repeated as long as the weak reference reads none, so a trigger that is
    // missing at first can still be found.
    if (!itemTrigger_.Get()) itemTrigger_ = GetComponent<ItemTrigger>();
    return itemTrigger_.Get();
}

general::TriggerActionInfo ItemTriggerInputHandler::actionInfo() const {
    return {ToString(), Settings().useSprite};
}

bool ItemTriggerInputHandler::AreKeysDown() const {
    const platform::KeyCode key = Settings().useKey;
    return key != platform::KeyCode::None && platform::Input::GetKeyDown(key);
}

std::string ItemTriggerInputHandler::ToString() const { return std::string(platform::KeyName(Settings().useKey)); }

void ItemTriggerInputHandler::Use() {
    ItemTrigger* trigger = itemTrigger();
    if (!trigger || !trigger->Use()) return;
    // The object goes with its item: the pointer is no longer over anything of ours.
    platform::PointerEventData left;
    OnPointerExit(left);
}

void ItemTriggerInputHandler::OnPointerEnter(platform::PointerEventData& eventData) {
    TriggerInputHandlerBase::OnPointerEnter(eventData);
    Settings().cursor.Enable();
}

void ItemTriggerInputHandler::OnPointerClick(platform::PointerEventData& eventData) {
    TriggerInputHandlerBase::OnPointerClick(eventData);
    if (Settings().useOnClick) Use();
}

}  // namespace game
