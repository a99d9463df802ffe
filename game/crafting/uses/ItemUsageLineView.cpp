/*
 * Shows one usage line and runs its action on a press, listening to the button only between
 * OnEnable and OnDisable.
 */
#include "game/crafting/uses/ItemUsageLineView.h"

#include "game/crafting/uses/ItemUsageLine.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"

namespace game {

void ItemUsageLineView::Initialize(const ItemUsageLine& line) {
    if (platform::Image* image = icon.Get()) image->sprite = const_cast<platform::Sprite*>(line.Icon);
    if (platform::Text* label = text.Get()) label->SetText(line.Text);
    // The copy lets the view outlive the line it was built from.
    action_ = line.Action;
}

void ItemUsageLineView::Press() {
    // Calling an empty std::function throws, and upgrade lines carry no action.
    if (action_) action_();
}

void ItemUsageLineView::OnEnable() {
    if (platform::Button* pressed = button.Get())
        pressed->onClick.AddListener(platform::SceneEvent<>::Listener(this, &ItemUsageLineView::Press));
}

void ItemUsageLineView::OnDisable() {
    if (platform::Button* pressed = button.Get())
        pressed->onClick.RemoveListener(platform::SceneEvent<>::Listener(this, &ItemUsageLineView::Press));
}

} // namespace game
