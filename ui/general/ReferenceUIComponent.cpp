/*
 * Registers a UI element with the reference controller and keeps that entry in step as the element
 * is shown, hidden, re-keyed or destroyed. SetKey leaves the old key, changes the fields and
 * registers again, so the new key and the current visibility are read afresh.
 */
#include "ui/general/ReferenceUIComponent.h"

#include "framework/events/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/events/IHudEventBus.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/UiControllersLocator.h"

namespace game::general {

std::string ReferenceUIComponent::Key() const {
    const auto fixed = ReferenceConstantsExtensions::ToKey(enumKey);
    if (fixed && !fixed->empty()) return std::string(*fixed);
    return key;
}

platform::RectTransform* ReferenceUIComponent::Rect() { return GetComponent<platform::RectTransform>(); }

ReferenceController* ReferenceUIComponent::Controller() {
    return UiControllersLocator::ReferenceController<ReferenceController>();
}

void ReferenceUIComponent::SetKey(ReferenceConstants value) {
    // Must come before Register, which overwrites registeredKey_ and with it the record of the old
    // key.
    LeaveOldKey();
    enumKey = value;
    key.clear();
    Register();
}

void ReferenceUIComponent::SetKey(std::string value) {
    LeaveOldKey();
    // While enumKey has a non-empty fixed key, Key() ignores this string and the marker registers
    // under the fixed key again.
    key = std::move(value);
    Register();
}

void ReferenceUIComponent::LeaveOldKey() {
    if (registeredKey_.empty()) return;
    if (ReferenceController* controller = Controller()) controller->Remove(registeredKey_, *this);
    registeredKey_.clear();
}

void ReferenceUIComponent::Register() {
    const std::string current = Key();
    if (current.empty()) return;
    if (ReferenceController* controller = Controller()) {
        // A key may be set while the object is inactive; SetActive then takes out this marker's
        // entry instead of storing it, and registeredKey_ stays empty.
        const bool shown = GetGameObject().ActiveInHierarchy();
        controller->SetActive(*this, shown);
        registeredKey_ = shown ? current : std::string();
    }
    events::IHudEventBus* core = events::IHudEventBus::Current();
    if (framework::EventManager* bus = core ? core->HudBus() : nullptr) bus->Publish(events::TriggerPair());
}

void ReferenceUIComponent::OnEnable() { Register(); }

void ReferenceUIComponent::OnDisable() {
    if (Key().empty()) return;
    ReferenceController* controller = Controller();
    if (!controller) return;
    // Disabling just the component leaves the object active in the hierarchy, and the marker then
    // stays registered.
    const bool shown = GetGameObject().ActiveInHierarchy();
    controller->SetActive(*this, shown);
    if (!shown) registeredKey_.clear();
}

void ReferenceUIComponent::OnDestroy() {
    if (ReferenceController* controller = Controller()) {
        // Both the remembered key and the present one are tried, as the public key fields can
        // change without SetKey.
        if (!registeredKey_.empty()) controller->Remove(registeredKey_, *this);
        const std::string current = Key();
        if (!current.empty()) controller->Remove(current, *this);
    }
    registeredKey_.clear();
}

}  // namespace game::general
