#pragma once
// Several currency views painted together: a repaint with one currency amount
// paints the child views of that currency and resets the others. The children
// are looked up once (inactive ones too) on first use.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {
class CurrencyDecorator;
}

namespace game::inventory {

class CurrencyUI;

class CurrencyGroupUI : public platform::Behaviour {
    HF_TYPE_BODY(CurrencyGroupUI)
public:
    // A child without a currency is skipped with a warning naming it.
    void Repaint(const CurrencyDecorator& decorator);
    // The child views, in scene order; destroyed ones read as null.
    const std::vector<platform::WeakRef<CurrencyUI>>& Children();

private:
    std::vector<platform::WeakRef<CurrencyUI>> children_;
    bool found_ = false;
};
HF_TYPE(CurrencyGroupUI, "Tessary.Inventory.UI.CurrencyGroupUI", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(CurrencyGroupUI)

}  // namespace game::inventory
