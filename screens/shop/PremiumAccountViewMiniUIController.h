#pragma once
// A list of premium bonuses: by mode the mini-icon ones (0), the big-icon ones
// (1) or all (2), each in a row made from the template under the parent. It is
// rebuilt when its tree starts and each time it shows; rows are made as more
// are needed, never destroyed, and the ones left over are hidden.

#include <cstdint>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/premium/PremiumAccountViewController.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Transform;
}

namespace game::shop {

class PremiumBonusView;

class PremiumAccountViewMiniUIController : public framework::UIPanel,
                                           public framework::IControllerHandler<PremiumAccountViewController> {
    HF_TYPE_BODY(PremiumAccountViewMiniUIController)
public:
    std::int32_t mode = 0;
    bool longText = false;
    platform::WeakRef<PremiumBonusView> itemTemplate;
    platform::WeakRef<platform::Transform> parent;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;
    void Repaint();

    const BonusEntries& Entries() const { return entries_; }
    const std::vector<platform::WeakRef<PremiumBonusView>>& Views() const { return views_; }

protected:
    void Initialize() override;
    void Subscribe() override;

private:
    BonusEntries entries_;
    std::vector<platform::WeakRef<PremiumBonusView>> views_;
};
HF_TYPE(PremiumAccountViewMiniUIController, "Scripts.Shop.Premium.PremiumAccountViewMiniUIController",
        HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PremiumAccountViewMiniUIController, framework::UIPanel, mode, longText, itemTemplate, parent)

} // namespace game::shop
