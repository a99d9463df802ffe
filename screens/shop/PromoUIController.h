#pragma once
// Binds lot cells' promotion countdowns. A cell of a lot on promotion shows
// the time to the promotion's end; the labels are rewritten once per whole
// second from a cached clock (read from the time service on enable, disable,
// its initialisation and each promotion start), not from the service every
// frame. Timers are filed by lot id only, so one lot's promotion never writes
// another lot's cells.

#include <cstdint>
#include <map>

#include "framework/views/UIContainer.h"
#include "framework/views/UIPanel.h"
#include "game/monetisation/promo/PromotionController.h"
#include "game/monetisation/shop/ui/LotKeyIndex.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game::shop {

class PromoUIElement;

class PromoUIController : public framework::UIPanel, public framework::IControllerHandler<PromotionController> {
    HF_TYPE_BODY(PromoUIController)
public:
    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        UIPanel::ListControllerHandlers(list);
        list.Add<PromotionController>(*this);
    }

    // The key of the cell, or -1 when it has no countdown.
    int Bind(framework::UIContainer& container, const LotEntity& lot);
    void Unbind(int key);

    // One frame's unscaled seconds: whole seconds advance the cached clock and rewrite the labels.
    void Tick(float unscaledSeconds);
    void Update() override;

    std::int64_t CachedNowMs() const { return nowMs_; }
    bool IsCounting(int key) const { return active_.contains(key); }
    std::size_t ActiveTimers() const { return active_.size(); }

protected:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDestroy() override;

private:
    struct Timer {
        std::int32_t lotId = 0;
        platform::WeakRef<PromoUIElement> label;
        std::int64_t endMs = 0;
    };

    void ReadClock();
    void Listen();
    void StopListening();
    void OnPromoStarted(const PromoEntity& promo);
    void OnPromoEnded(const PromoEntity& promo);
    void Write(const Timer& timer) const;

    LotKeyIndex keys_;
    std::map<int, Timer> timers_;
    std::map<int, Timer*> active_;
    std::int64_t nowMs_ = 0;
    float accumulated_ = 0.0f;
    platform::Connection started_;
    platform::Connection ended_;
    platform::Connection timeInitialized_;
};
HF_TYPE(PromoUIController, "Scripts.Shop.View.PromoUIController", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(PromoUIController, framework::UIPanel)

}  // namespace game::shop
