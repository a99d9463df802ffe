/*
 * Shows and hides the popup body and writes the location's name, picture and grove marker into it,
 * skipping any widget that is missing.
 */
#include "screens/worldmap/popup/LocationWindowPopupView.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"

namespace game::worldmap {

void LocationWindowPopupView::SetActive(bool isActive) {
    if (platform::GameObject* shown = root.Get()) shown->SetActive(isActive);
    // The animator is told after the root is switched, so on opening the flag reaches an already
    // active root.
    if (platform::Animator* animation = animator.Get()) animation->SetBool("IsOpened", isActive);
}

// Reads the root's own active flag, so a missing root counts as closed.
bool LocationWindowPopupView::IsOpen() const {
    const platform::GameObject* shown = root.Get();
    return shown && shown->ActiveSelf();
}

// The unnamed flag is ignored. A null sprite is still assigned and clears the earlier picture.
void LocationWindowPopupView::Initialize(const std::string& keyName, platform::Sprite* sprite, bool,
                                         bool isActiveGrove) {
    if (platform::Localize* label = nameLabel.Get()) label->SetTerm(keyName);
    if (platform::Image* image = picture.Get()) image->sprite = sprite;
    if (platform::GameObject* grove = groveMarker.Get()) grove->SetActive(isActiveGrove);
}

void LocationWindowPopupView::OnEnable() {
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener({this, &LocationWindowPopupView::Close});
}

// Undoes OnEnable, so enabling the view again does not stack a second Close listener.
void LocationWindowPopupView::OnDisable() {
    if (platform::Button* close = closeButton.Get())
        close->onClick.RemoveListener({this, &LocationWindowPopupView::Close});
}

}  // namespace game::worldmap
