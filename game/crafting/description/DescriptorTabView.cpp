/*
 * Shows one descriptor tab and passes its clicks on. Initialize stores the tab's info, SetSelected
 * switches its look, and a click sends the stored info to OnClickTab while the component is
 * enabled.
 */
#include "game/crafting/description/DescriptorTabView.h"

#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace game {

void DescriptorTabView::Initialize(const DescriptorTabInfo& descriptorTab) {
    // The info is copied, so the view does not depend on the caller's list afterwards.
    info_ = descriptorTab;
    if (platform::Image* image = picture.Get()) image->sprite = info_.Picture;
    if (platform::Image* image = icon.Get()) image->sprite = info_.Icon;
}

void DescriptorTabView::SetSelected(bool selected) {
    const platform::Color color = selected ? selectedColor : unselectedColor;
    if (platform::Image* image = picture.Get()) image->SetColor(color);
    if (platform::Image* image = icon.Get()) image->SetColor(color);
    if (platform::Button* pressed = button.Get()) pressed->SetInteractable(!selected);
}

void DescriptorTabView::OnEnable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.AddListener({this, &DescriptorTabView::Clicked});
}

// Takes off the listener that OnEnable adds; otherwise a re-enabled tab would report one click
// twice.
void DescriptorTabView::OnDisable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.RemoveListener({this, &DescriptorTabView::Clicked});
}

void DescriptorTabView::Clicked() { OnClickTab.Invoke(info_, *this); }

}  // namespace game
