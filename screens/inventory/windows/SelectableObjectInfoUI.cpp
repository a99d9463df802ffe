/*
 * Shows the name and health of the object whose trigger is current. Awake subscribes to the
 * trigger manager, each change arrives in OnTriggerChanged, and Repaint fills the widgets or hides
 * the window. Health is read at the moment of a repaint and is not followed in between.
 */
#include "screens/inventory/windows/SelectableObjectInfoUI.h"

#include <cstdio>
#include <string>

#include "game/items/triggers/SelectableObjectInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/Text.h"
#include "ui/general/TriggerBase.h"
#include "ui/general/TriggerManager.h"
#include "ui/windows/UIWindow.h"

namespace game::inventory {

namespace {

std::string Number(float value) {
    char text[32];
    // Six significant digits without trailing zeros: 100 gives "100" and 37.5 gives "37.5", while
    // 1234567 turns into "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

// Covers an object destroyed without OnDestroy; after OnDestroy the call does nothing.
SelectableObjectInfoUI::~SelectableObjectInfoUI() { Unfollow(); }

void SelectableObjectInfoUI::Awake() {
    general::TriggerManager::AddCurrentTriggerChanged({this, &SelectableObjectInfoUI::OnTriggerChanged});
    following_ = true;
}

void SelectableObjectInfoUI::OnDestroy() { Unfollow(); }

void SelectableObjectInfoUI::Unfollow() {
    // Makes a second call harmless, and a call without an earlier Awake too.
    if (!following_) return;
    following_ = false;
    general::TriggerManager::RemoveCurrentTriggerChanged({this, &SelectableObjectInfoUI::OnTriggerChanged});
}

windows::UIWindow* SelectableObjectInfoUI::Window() { return GetGameObject().GetComponent<windows::UIWindow>(); }

void SelectableObjectInfoUI::OnTriggerChanged(general::TriggerBase*, general::TriggerBase* after) {
    if (!after) {
        Repaint(nullptr);
        return;
    }
    // A trigger without info keeps what is shown.
    if (auto* info = after->GetGameObject().GetComponent<SelectableObjectInfo>()) Repaint(info);
}

void SelectableObjectInfoUI::Repaint(SelectableObjectInfo* info) {
    current_ = info;
    windows::UIWindow* window = Window();
    if (!info) {
        // Only the window is hidden; the widgets keep their old text until the next object fills
        // them.
        if (window) window->Hide();
        return;
    }
    if (window) window->Show();
    if (platform::Text* name = nameText.Get()) name->SetText(info->objectName);
    platform::GameObject* container = healthContainer.Get();
    if (container) container->SetActive(info->useHealth);
    // An object without health leaves the old values in the slider and texts, under the container
    // just switched off.
    if (!info->useHealth) return;
    if (platform::Slider* slider = healthSlider.Get()) slider->SetValue(info->healthFactor());
    if (platform::Text* text = healthText.Get()) text->SetText(Number(info->health));
    if (platform::Text* text = maxHealthText.Get()) text->SetText(Number(info->maxHealth));
}

}  // namespace game::inventory
