#pragma once
// The player's name as the name controller knows it: read at initialisation
// and rewritten on every change it announces.

#include <string>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Text;
}

namespace game::hud {

class PlayerNameLabel : public framework::UIPanel, public framework::IControllerHandler<NameChangeController> {
    HF_TYPE_BODY(PlayerNameLabel)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<NameChangeController>(*this);
    }
    platform::WeakRef<platform::Text> label;

protected:
    void Initialize() override;
    void OnDestroy() override;

private:
    void Show(const std::string& name);

    bool listening_ = false;
};
HF_TYPE(PlayerNameLabel, "Scripts.Shop.Notifications.PlayerNameLabel", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PlayerNameLabel, framework::UIPanel, label)

}  // namespace game::hud
