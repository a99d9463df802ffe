#pragma once
// Shows the text of ServicesManager::OnErrorReceived; its button shows only
// with a text (an empty one clears the panel). The button's click does
// nothing of its own: the scene gives it its meaning.

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Text;
}

namespace services {

class ServicesErrorPanel : public framework::UIPanel {
    HF_TYPE_BODY(ServicesErrorPanel)
public:
    platform::WeakRef<platform::Text> text;
    platform::WeakRef<platform::Button> button;

    void ShowMessage(const std::string& messageText);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OnClick() {}

    platform::Connection errors_;
};
HF_TYPE(ServicesErrorPanel, "Services.Controllers.ServicesErrorPanel", HF_BASES(framework::UIPanel),
        .module = "Services")
HF_RECORD_DERIVED(ServicesErrorPanel, framework::UIPanel, text, button)

} // namespace services
