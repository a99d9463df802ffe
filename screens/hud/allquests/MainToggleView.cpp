/*
 * Keeps a tab's images and colours in step with its toggle. Initialize, the toggle's change event
 * and ApplyTab all end in ChangeToggle, which is virtual, so a subclass hears the state whichever
 * way it came.
 */
#include "screens/hud/allquests/MainToggleView.h"

namespace game::hud {

void MainToggleView::Initialize() {
    UIContainer::Initialize();
    const platform::Toggle* own = toggle.Get();
    // A missing toggle counts as off.
    ChangeToggle(own && own->IsOn());
}

void MainToggleView::Subscribe() {
    UIContainer::Subscribe();
    platform::Toggle* own = toggle.Get();
    if (!own || listened_) return;
    own->onValueChanged.AddListener(platform::Delegate<void(bool)>(this, &MainToggleView::ChangeToggle));
    listened_ = own;
}

void MainToggleView::Unsubscribe() {
    UIContainer::Unsubscribe();
    StopListening();
}

void MainToggleView::OnDestroy() {
    StopListening();
    UIContainer::OnDestroy();
}

void MainToggleView::StopListening() {
    if (platform::Toggle* own = listened_.Get())
        own->onValueChanged.RemoveListener(platform::Delegate<void(bool)>(this, &MainToggleView::ChangeToggle));
    listened_.Reset();
}

void MainToggleView::ApplyTab(AllQuestWindowType shown) {
    platform::Toggle* own = toggle.Get();
    // With no toggle there are no listeners to invoke, so the state is applied directly.
    if (!own) {
        ChangeToggle(shown == tab);
        return;
    }
    const bool on = shown == tab;
    if (on) own->Select();
    // Without notice, then the listeners by hand: they hear the state even
    // when it did not change.
    own->SetIsOnWithoutNotify(on);
    // Reaches ChangeToggle through the listener added in Subscribe. With tab set to Main,
    // ApplyTab(Main) invokes true and ApplyTab with another tab invokes false.
    own->onValueChanged.Invoke(on);
}

void MainToggleView::ChangeToggle(bool on) {
    if (platform::Image* image = onImage.Get()) image->SetEnabled(on);
    if (platform::Image* image = offImage.Get()) image->SetEnabled(!on);
    const platform::Color colour = on ? onColour : offColour;
    if (platform::Image* image = tintedImage.Get()) image->SetColor(colour);
    if (platform::Text* text = tintedText.Get()) text->SetColor(colour);
}

}  // namespace game::hud
