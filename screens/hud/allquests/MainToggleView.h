#pragma once
// One tab toggle of the all-quest window. Its images and tint follow the
// toggle's state; the window's ApplyTab turns it on for its own tab and off
// for the others, and always tells the toggle's listeners, so each tab hears
// on or off at every opening even when the state did not change.
//
// Subclasses hand the state on to their tab's controller in ChangeToggle.

#include "framework/views/UIContainer.h"
#include "game/progression/tutorial/allquests/AllQuestWindowType.h"
#include "platform/codec/Record.h"
#include "platform/engine/math/Color.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"

namespace game::hud {

class MainToggleView : public framework::UIContainer {
    HF_TYPE_BODY(MainToggleView)
public:
    platform::WeakRef<platform::Toggle> toggle;
    platform::WeakRef<platform::Image> onImage;   // enabled while on
    platform::WeakRef<platform::Image> offImage;  // enabled while off
    platform::WeakRef<platform::Image> tintedImage;
    platform::WeakRef<platform::Text> tintedText;
    AllQuestWindowType tab = AllQuestWindowType::Main;
    platform::Color onColour{1, 1, 1, 1};
    platform::Color offColour{0.6f, 0.6f, 0.6f, 1};

    void ApplyTab(AllQuestWindowType shown);
    void TurnOn() { ChangeToggle(true); }
    void TurnOff() { ChangeToggle(false); }

    virtual void ChangeToggle(bool on);

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    void StopListening();

    platform::WeakRef<platform::Toggle> listened_;
};
HF_TYPE(MainToggleView, "Patterns.Scripts.AllQuestWindows.Views.MainToggleView", HF_BASES(framework::UIContainer),
        .module = "Game")
HF_RECORD_DERIVED(MainToggleView, framework::UIContainer, toggle, onImage, offImage, tintedImage, tintedText, tab,
                  onColour, offColour)

}  // namespace game::hud
