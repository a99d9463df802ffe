#pragma once
// The selected-object panel: the name and health of the object whose trigger
// is in use. It follows the trigger manager from its creation to its destruction. A
// trigger whose object has no selectable info leaves the panel as it was; no
// trigger in use hides it. The shown info is held weakly: a destroyed one
// reads as none and the next change hides the panel.

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class GameObject;
class Slider;
class Text;
}  // namespace platform

namespace game {
class SelectableObjectInfo;
namespace general {
class TriggerBase;
}
namespace windows {
class UIWindow;
}
}  // namespace game

namespace game::inventory {

class SelectableObjectInfoUI : public platform::Behaviour {
    HF_TYPE_BODY(SelectableObjectInfoUI)
public:
    ~SelectableObjectInfoUI() override;

    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Slider> healthSlider;
    platform::WeakRef<platform::GameObject> healthContainer;
    platform::WeakRef<platform::Text> healthText;
    platform::WeakRef<platform::Text> maxHealthText;

    SelectableObjectInfo* current() const { return current_.Get(); }
    // Shows the info (none: hides the panel's window).
    void Repaint(SelectableObjectInfo* info);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTriggerChanged(general::TriggerBase* before, general::TriggerBase* after);
    windows::UIWindow* Window();
    void Unfollow();

    platform::WeakRef<SelectableObjectInfo> current_;
    bool following_ = false;
};
HF_TYPE(SelectableObjectInfoUI, "Tessary.UI.SelectableObjectInfoUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(SelectableObjectInfoUI, nameText, healthSlider, healthContainer, healthText, maxHealthText)

}  // namespace game::inventory
