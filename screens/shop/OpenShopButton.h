#pragma once
// A plain button that opens the shop at a category ("Best" unless set).

#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"


namespace game::shop {

class OpenShopButton : public platform::Behaviour {
    HF_TYPE_BODY(OpenShopButton)
public:
    platform::WeakRef<platform::Button> button;
    std::string category = "Best";

    void Awake() override;
    void OnDestroy() override;
    void OnClick();
};
HF_TYPE(OpenShopButton, "Scripts.Shop.View.OpenShopButton", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(OpenShopButton, button, category)

}  // namespace game::shop
