#pragma once
// The raiders' dialog: a title and a text with an OK button that closes it,
// or with an agree button that accepts the raiders' job and closes it. While
// it lives it is the dialog the raiders' story line shows.

#include <string>

#include "game/progression/raiders/IRaiderDialog.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"

namespace game::inventory {

class RaiderDialogWindow : public platform::Behaviour, public IRaiderDialog {
    HF_TYPE_BODY(RaiderDialogWindow)
public:
    platform::WeakRef<platform::Text> titleText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::Button> okButton;
    platform::WeakRef<platform::Button> agreeButton;

    void Show(const std::string& titleKey, const std::string& descriptionKey, bool isAgree) override;
    bool IsVisible() const;
    void Ok();
    void Agree();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
};
HF_TYPE(RaiderDialogWindow, "Survival.Raiders.RaiderDialogWindow", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(RaiderDialogWindow, titleText, descriptionText, okButton, agreeButton)

}  // namespace game::inventory
