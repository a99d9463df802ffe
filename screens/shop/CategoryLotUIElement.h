#pragma once
// A marker inside a lot cell that shows only on the lots of its category
// ("Best" unless set), such as the ribbon of the best offers.

#include <string>

#include "framework/views/UIPanel.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/engine/GameObject.h"


namespace game::shop {

class CategoryLotUIElement : public framework::UIPanel {
    HF_TYPE_BODY(CategoryLotUIElement)
public:
    platform::WeakRef<platform::GameObject> marker;
    std::string category = "Best";

    void Initialize(const CategoryConfig& config);
};
HF_TYPE(CategoryLotUIElement, "Scripts.Shop.View.CategoryLotUIElement", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(CategoryLotUIElement, framework::UIPanel, marker, category)

}  // namespace game::shop
