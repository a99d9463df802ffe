/*
 * Turns pointer events into calls on the trigger that Awake finds beside it. Entering reports that
 * trigger as hovered and leaving withdraws the report, while a click goes through Use to Toggle,
 * so the same input both uses and releases. The key is only reported by AreKeysDown and has to be
 * polled from elsewhere.
 */
#include "ui/general/TriggerInputHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "ui/general/GeneralSettingsManager.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerUtility.h"

namespace game::general {

void TriggerInputHandlerBase::Awake() {
    trigger_ = GetComponent<TriggerBase>();
    if (!trigger_.Get())
        platform::Log::Error("TriggerInputHandlerBase used but no TriggerBase found on object.Name: " +
                                 GetGameObject().Name(),
                             this);
}

void TriggerInputHandlerBase::Use() {
    if (TriggerBase* target = trigger_.Get()) target->Toggle();
}

void TriggerInputHandlerBase::OnPointerEnter(platform::PointerEventData&) {
    TriggerUtility::SetHoveredTrigger(trigger_.Get());
}

void TriggerInputHandlerBase::OnPointerExit(platform::PointerEventData&) {
    // Withdraws only its own report: if the pointer has gone from one trigger to another and the
    // second has already reported itself, that report stays.
    if (TriggerUtility::hoveredTrigger() == trigger_.Get()) TriggerUtility::SetHoveredTrigger(nullptr);
    // The default cursor returns even when changeCursorOnHover is off, since the base does not
    // know that setting.
    if (GeneralSettingsManager::instance()) GeneralSettingsManager::Current().defaultCursor.Enable();
}

TriggerActionInfo TriggerInputHandler::actionInfo() const { return {ToString(), nullptr}; }

bool TriggerInputHandler::AreKeysDown() const {
    return keyCode != platform::KeyCode::None && platform::Input::GetKeyDown(keyCode);
}

std::string TriggerInputHandler::ToString() const { return std::string(platform::KeyName(keyCode)); }

void TriggerInputHandler::OnPointerEnter(platform::PointerEventData& eventData) {
    TriggerInputHandlerBase::OnPointerEnter(eventData);
    if (changeCursorOnHover) cursorIcon.Enable();
}

void TriggerInputHandler::OnPointerClick(platform::PointerEventData&) {
    if (useOnClick) Use();
}

}  // namespace game::general
