#pragma once
// A button that quits the game: while the component is enabled a press logs
// "Quit game." and asks the application to quit. Without a button set it
// does nothing.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"

namespace game::loading {

class QuitButton : public platform::Behaviour {
    HF_TYPE_BODY(QuitButton)
public:
    static constexpr const char* kQuitMessage = "Quit game.";
    platform::WeakRef<platform::Button> button;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPressed();
};
HF_TYPE(QuitButton, "Scripts.UI.QuitButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(QuitButton, button)

}  // namespace game::loading
