/*
 * Puts the signed-in player's avatar on the image, with the sign-in check from the controller and
 * the sprite from the player data service.
 */
#include "screens/profile/PlayerAvatarView.h"

#include "platform/ui/widgets/Image.h"
#include "services/device/PlayerDataService.h"

namespace ui {

void PlayerAvatarView::Initialize() {
    UIPanel::Initialize();
    PlayerDataController* controller = GetController();
    if (!controller || !controller->IsConnected()) return;
    platform::Image* target = image.Get();
    if (!target) return;
    // The image gets a raw pointer, so shown_ has to own the sprite first.
    shown_ = services::PlayerDataService::Current()->Avatar();
    target->overrideSprite = shown_.get();
    target->SetEnabled(true);
}

} // namespace ui
