#pragma once
// The purchase-successful window: a fixed title and description, and the
// objects that present the granted items, shown only when there are items
// to present. Its close and confirm buttons hide it.

#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "screens/shop/PurchaserView.h"

namespace platform {
class Button;
class GameObject;
class Localize;
}  // namespace platform

namespace game {
class MailBoxStateController;
}

namespace game::shop {

class SuccessPurchaserView : public PurchaserView {
    HF_TYPE_BODY(SuccessPurchaserView)
public:
    static constexpr const char* kTitleTerm = "InfoWindow/InfoWindow_Label_PurchaseSuccessful";
    static constexpr const char* kDescriptionTerm = "InfoWindow/InfoWindow_Description_PurchaseSuccessful";

    platform::WeakRef<platform::Localize> title;
    platform::WeakRef<platform::Localize> description;
    platform::WeakRef<platform::Button> confirmButton;
    platform::WeakRef<platform::Button> closeButton;
    std::vector<platform::WeakRef<platform::GameObject>> itemObjects;

    void Show(const std::string& rewardId, bool showItems) override;
    // The mail box state among the game's controllers, or null: for content
    // that sends the granted items to the mail box.
    MailBoxStateController* MailBoxState() const;

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void Bind(bool listen);
    bool listening_ = false;
};
HF_TYPE(SuccessPurchaserView, "Scripts.Shop.View.SuccessPurchaserView", HF_BASES(PurchaserView), .module = "Game")
HF_RECORD_DERIVED(SuccessPurchaserView, framework::UIPanel, title, description, confirmButton, closeButton,
                  itemObjects)

}  // namespace game::shop
