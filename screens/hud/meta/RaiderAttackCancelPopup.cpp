/*
 * Wires the popup's two buttons on Awake. Closing hides at once, while paying first asks the
 * raiders controller to cancel the attack and hides only if the answer is yes.
 */
#include "screens/hud/meta/RaiderAttackCancelPopup.h"

#include "game/map/waves/RaidersController.h"
#include "platform/engine/GameObject.h"
#include "screens/hud/meta/CoreControllers.h"

namespace game::hud {

void RaiderAttackCancelPopup::Awake() {
    if (platform::Button* button = closeButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Close(); }));
    if (platform::Button* button = payButton.Get())
        button->onClick.AddListener(std::function<void()>([this] { Pay(); }));
}

void RaiderAttackCancelPopup::HideAll() {
    // Away from the map there are no radio popups: the popup hides itself.
    if (worldmap::RadioLocationPopupView* parts = popupParts.Get()) parts->HideAll();
    else GetGameObject().SetActive(false);
}

void RaiderAttackCancelPopup::Close() { HideAll(); }

void RaiderAttackCancelPopup::Pay() {
    RaidersController* raiders = CoreController<RaidersController>();
    if (!raiders) return;
    // The answer may come after the popup is gone, so the callback holds a weak reference instead
    // of this. A refusal leaves the popup open.
    platform::WeakRef<RaiderAttackCancelPopup> self(this);
    raiders->CancelAttack([self](bool cancelled) {
        if (RaiderAttackCancelPopup* popup = self.Get(); popup && cancelled) popup->HideAll();
    });
}

}  // namespace game::hud
