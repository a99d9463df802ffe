#include "screens/loading/NoInternetConnectionPopup.h"

#include "platform/engine/GameObject.h"

namespace game::loading {

void NoInternetConnectionPopup::OnEnable() {
    if (platform::Button* close = closeButton.Get())
        close->onClick.AddListener({this, &NoInternetConnectionPopup::OnClose});
}

void NoInternetConnectionPopup::OnDisable() {
    if (platform::Button* close = closeButton.Get())
        close->onClick.RemoveListener({this, &NoInternetConnectionPopup::OnClose});
}

void NoInternetConnectionPopup::OnClose() { GetGameObject().SetActive(false); }

}  // namespace game::loading
