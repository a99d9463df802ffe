#pragma once
// The on-screen prompt of the trigger the current player would use next: the
// key's icon and name beside the trigger. It follows the current player's
// trigger handler (from its first frame, and again whenever the current player
// changes): shown and repainted when a trigger is selected, hidden when none
// is, and kept at the selected trigger's screen point after every frame's
// updates when followTrigger is set. It stops listening when destroyed.

#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/input/KeyName.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"


namespace game::windows {
class UIWindow;
}

namespace game::general {

class ITriggerInputHandler;
class Player;
class PlayerTriggerHandlerBase;
class TriggerBase;

struct KeyIconBinding {
    platform::KeyCode keyCode = platform::KeyCode::None;
    platform::Sprite* icon = nullptr;
};
HF_RECORD(KeyIconBinding, keyCode, icon)

class TriggerUI : public platform::Behaviour {
    HF_TYPE_BODY(TriggerUI)
public:
    static constexpr const char* kMissingBinding = "Couldn't find binding for keycode : ";

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> label;
    bool followTrigger = true;
    std::vector<KeyIconBinding> keyIcons;

    windows::UIWindow* Window() const { return window_.Get(); }

    void OnPlayerChanged(Player* oldPlayer, Player* newPlayer);
    void OnSelectedTriggerChanged(TriggerBase* oldTrigger, TriggerBase* newBest);
    // The prompt at the trigger's screen point (the main camera's).
    virtual void UpdatePosition(TriggerBase* trigger);
    // Shows the window with the trigger's key icon and name (none and empty without an input handler).
    virtual void Repaint(TriggerBase* trigger);
    // The icon bound to the handler's key name; a warning and none when no binding has it.
    virtual platform::Sprite* GetIcon(const ITriggerInputHandler& inputHandler, TriggerBase* trigger);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow(Player* player);
    void Unfollow();

    platform::WeakRef<windows::UIWindow> window_;
    platform::WeakRef<PlayerTriggerHandlerBase> followed_;
    bool subscribed_ = false;
};
HF_TYPE(TriggerUI, "Tessary.General.TriggerUI", HF_BASES(platform::Behaviour))
HF_RECORD(TriggerUI, icon, label, followTrigger, keyIcons)

}  // namespace game::general
