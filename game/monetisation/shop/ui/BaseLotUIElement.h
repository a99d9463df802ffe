#pragma once
// The base of the panels that show one lot inside a lot cell or a large lot
// view: it keeps the lot's row and passes InitializeLot and its activation on
// to its child lot elements, in list order. The lot itself is not kept: the
// purchase controller owns it and may go first.

#include <optional>
#include <vector>

#include "framework/views/UIContainer.h"
#include "game/monetisation/shop/ShopRows.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class LotEntity;

class BaseLotUIElement : public framework::UIContainer {
    HF_TYPE_BODY(BaseLotUIElement)
public:
    std::vector<platform::WeakRef<BaseLotUIElement>> lotElements;

    virtual void InitializeLot(LotEntity& lot);
    // The row of the last lot given; none before any.
    const std::optional<LotConfig>& Lot() const { return lot_; }

protected:
    void SetActiveInternal(bool state) override;

private:
    std::optional<LotConfig> lot_;
};
HF_TYPE(BaseLotUIElement, "Scripts.Shop.View.BaseLotUIElement", HF_BASES(framework::UIContainer), .module = "Game")
HF_RECORD_DERIVED(BaseLotUIElement, framework::UIContainer, lotElements)

}  // namespace game
