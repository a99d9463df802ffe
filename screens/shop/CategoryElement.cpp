/*
 * Keeps a shop tab's toggle, colours and label in step. A player's change runs through the
 * toggle's listener to OnToggle, which tints and then raises the event; a change from code goes
 * through SetIsOnWithoutNotify, which only tints. SetId has to come before the first toggle, since
 * the event carries the stored id.
 */
#include "screens/shop/CategoryElement.h"

#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Toggle.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "ui/visuals/ColorStateGroup.h"

namespace game::shop {

void CategoryElement::OnCreated() {
    framework::UIPanel::OnCreated();
    // The toggle lives and dies with the tab, so its listener is never removed.
    if (platform::Toggle* t = toggle.Get(); t && !wired_) {
        wired_ = true;
        t->onValueChanged.AddListener(std::function<void(bool)>([this](bool on) { OnToggle(on); }));
    }
    // No change has been reported yet, so the starting tint is read from the toggle itself.
    if (visuals::ColorStateGroup* c = colors.Get()) c->SetActive(IsOn());
}

void CategoryElement::SetId(const std::string& id) {
    id_ = id;
    if (platform::Localize* l = label.Get()) l->SetTerm(kLabelPrefix + id);
}

bool CategoryElement::IsOn() const {
    const platform::Toggle* t = toggle.Get();
    return t && t->IsOn();
}

void CategoryElement::SetIsOnWithoutNotify(bool on) {
    if (platform::Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(on);
    // The listener does not run here, so the tint is set by hand.
    if (visuals::ColorStateGroup* c = colors.Get()) c->SetActive(on);
}

void CategoryElement::SetGroup(platform::ToggleGroup* group) {
    if (platform::Toggle* t = toggle.Get()) t->SetGroup(group);
}

void CategoryElement::SetInteractable(bool interactable) {
    if (platform::Toggle* t = toggle.Get()) t->interactable = interactable;
}

void CategoryElement::SetIcon(const platform::Sprite* sprite) {
    if (platform::Image* i = icon.Get()) i->sprite = const_cast<platform::Sprite*>(sprite);
}

void CategoryElement::OnToggle(bool on) {
    if (visuals::ColorStateGroup* c = colors.Get()) c->SetActive(on);
    Toggled.Invoke(id_, on);
}

}  // namespace game::shop
