#pragma once
// A window that tells the player how a purchase ended. Show opens it; Hide
// and Clear close it.

#include <string>

#include "framework/views/UIPanel.h"
#include "platform/runtime/TypeInfo.h"

namespace game::shop {

class PurchaserView : public framework::UIPanel {
    HF_TYPE_BODY(PurchaserView)
public:
    // The reward id text is not shown; showItems switches the granted items' objects.
    virtual void Show(const std::string& rewardId, bool showItems) = 0;
    void Hide() { SetActive(false); }
    void Clear() { Hide(); }
};
HF_TYPE(PurchaserView, "Scripts.Shop.View.PurchaserView", HF_BASES(framework::UIPanel), .module = "Game",
        .creatable = false)

}  // namespace game::shop
