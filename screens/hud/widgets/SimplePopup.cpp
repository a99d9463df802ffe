/*
 * Routes the close button and the backdrop to the same Close, hooked in Start and unhooked in
 * OnDestroy; either may be missing. Closing leaves both listeners attached, so a popup opened
 * again needs no new wiring.
 */
#include "screens/hud/widgets/SimplePopup.h"

#include "platform/engine/GameObject.h"

namespace game::hud {

void SimplePopup::Open() { GetGameObject().SetActive(true); }

void SimplePopup::Close() { GetGameObject().SetActive(false); }

void SimplePopup::Start() {
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &SimplePopup::Close});
    if (ClickRelay* relay = backdrop.Get()) relay->AddClicked({this, &SimplePopup::Close});
}

void SimplePopup::OnDestroy() {
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener({this, &SimplePopup::Close});
    if (ClickRelay* relay = backdrop.Get()) relay->RemoveClicked({this, &SimplePopup::Close});
}

}  // namespace game::hud
