#pragma once
// The purchase-failed window: it opens on each failed store purchase that the
// real-money behaviour relays and names the reason the store gave ("1"
// pending, "2" duplicate, "3" declined, "5" cancelled; any other text the
// generic failure). Its confirm button hides it. It listens from its tree's
// initialisation to its destruction, hidden or not.

#include <string>

#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/RealBehaviour.h"
#include "platform/codec/Record.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Localize;
class Text;
}  // namespace platform

namespace game::shop {

class FailPurchaserView : public framework::UIPanel, public framework::IControllerHandler<RealBehaviour> {
    HF_TYPE_BODY(FailPurchaserView)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<RealBehaviour>(*this);
    }

    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Localize> description;
    platform::WeakRef<platform::Button> confirmButton;

    // The description term of a failure reason.
    static const char* ReasonTerm(const std::string& reason);
    void ShowFailure(const std::string& reason);
    void Hide() { SetActive(false); }

protected:
    void Initialize() override;
    void Subscribe() override;
    void OnDestroy() override;

private:
    void Listen();
    void StopListening();

    platform::Connection message_;
    bool confirmBound_ = false;
};
HF_TYPE(FailPurchaserView, "Scripts.Shop.View.FailPurchaserView", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(FailPurchaserView, framework::UIPanel, title, description, confirmButton)

}  // namespace game::shop
