#pragma once
// A button that opens the shop: at its default place, at a lot, or at a
// category; the press is then reported on the bus under the name of its HUD
// button kind.

#include <cstdint>
#include <string>

#include "framework/views/UIPanel.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "screens/hud/actions/HudButtonKind.h"


namespace game::shop {

class ShopButton : public framework::UIPanel {
    HF_TYPE_BODY(ShopButton)
public:
    enum Mode : std::int32_t { OpenShop = 0, OpenAtLot = 1, OpenAtCategory = 2 };

    platform::WeakRef<platform::Button> button;
    std::int32_t mode = OpenShop;
    std::string category;
    std::int32_t lotId = 0;
    hud::HudButtonKind hudButton = hud::HudButtonKind::Building;

    void OnClick();

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    bool wired_ = false;
};
HF_TYPE(ShopButton, "Scripts.Shop.View.ShopButton", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(ShopButton, framework::UIPanel, button, mode, category, lotId, hudButton)

}  // namespace game::shop
