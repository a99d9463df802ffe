#include "screens/loading/QuitButton.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

namespace game::loading {

void QuitButton::OnEnable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.AddListener({this, &QuitButton::OnPressed});
}

void QuitButton::OnDisable() {
    if (platform::Button* pressed = button.Get()) pressed->onClick.RemoveListener({this, &QuitButton::OnPressed});
}

void QuitButton::OnPressed() {
    platform::Log::Info(kQuitMessage, this);
    platform::Application::Quit();
}

}  // namespace game::loading
