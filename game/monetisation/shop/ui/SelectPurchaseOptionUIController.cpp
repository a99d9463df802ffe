/*
 * Fills the buy window with one pooled view per purchase option and passes taps on to a choice
 * handler. InitializeLot supplies a handler that buys directly, while other callers pass their own
 * to Initialize; both end in Fill, which returns the previous views to the pool, makes new ones
 * through MakeView and then orders them. Problems inside Fill are raised as exceptions, which
 * Initialize logs before it hides the window. A tap travels from the view's click action through
 * Choose to handler_.
 */
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <stdexcept>

#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/PurchaseOptions.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "game/monetisation/shop/ui/SelectUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace game {

SelectPurchaseOptionUIController::SelectPurchaseOptionUIController() = default;
SelectPurchaseOptionUIController::~SelectPurchaseOptionUIController() = default;

void SelectPurchaseOptionUIController::Initialize() {
    BaseLotUIElement::Initialize();
    // Built once, so repeated calls keep the existing views. The callbacks may capture this
    // because the pool is a member. The second one hides a view and tolerates one that has been
    // destroyed.
    if (!pool_)
        pool_ = std::make_unique<framework::StackPool<ViewRef>>(0, [this] { return Create(); }, [](ViewRef& view) {
            if (SelectUIElement* element = view.Get()) element->GetGameObject().SetActive(false);
        });
}

SelectPurchaseOptionUIController::ViewRef SelectPurchaseOptionUIController::Create() {
    SelectUIElement* source = optionTemplate.Get();
    // Reaches Initialize by way of the pool and MakeView, so a missing template also hides the
    // window.
    if (!source) throw std::runtime_error("the buy window has no option template");
    platform::GameObject* parent = optionsParent.Get();
    // Without a separate parent the copies become siblings of the template.
    platform::Transform* under = parent ? &parent->GetTransform() : source->GetGameObject().GetTransform().Parent();
    SelectUIElement& made = platform::Instantiate(*source, under);
    ++created_;
    return ViewRef(&made);
}

std::string SelectPurchaseOptionUIController::CurrencyTerm(const LotConfig& lot) const {
    switch (lot.Currency) {
        case CurrencyType::Real: return realTerm;
        case CurrencyType::Gold: return goldTerm;
        case CurrencyType::Ads: return adsTerm;
        default: return "";
    }
}

void SelectPurchaseOptionUIController::InitializeLot(LotEntity& lot) {
    BaseLotUIElement::InitializeLot(lot);
    platform::WeakRef<SelectPurchaseOptionUIController> self(this);
    Initialize(lot, [self](std::int32_t lotId, std::int32_t optionId) {
        // The controller is looked up at the moment of the tap, so a tap without one does nothing.
        if (SelectPurchaseOptionUIController* window = self.Get())
            if (PurchaseController* purchases = window->IControllerHandler<PurchaseController>::GetController())
                purchases->Purchase(lotId, optionId);
    });
}

void SelectPurchaseOptionUIController::Choose(std::int32_t lotId, std::int32_t optionId) {
    if (handler_) handler_(lotId, optionId);
}

void SelectPurchaseOptionUIController::Initialize(LotEntity& lot, ChoiceHandler handler) {
    handler_ = std::move(handler);
    try {
        Fill(lot);
    } catch (const std::exception& e) {
        platform::Log::Exception(e, this);
        SetActive(false);
    }
}

void SelectPurchaseOptionUIController::Fill(LotEntity& lot) {
    // A lot may arrive before the regular Initialize has run, and the lines below need the pool.
    if (!pool_) Initialize();
    // Views go back before the list is cleared, since these references are the only record of what
    // is in use. That includes views left over from a fill that threw halfway.
    for (ViewRef& view : shownRefs_) pool_->Release(view);
    shownRefs_.clear();
    shown_.clear();
    const PurchaseController* purchases = IControllerHandler<PurchaseController>::GetController();
    if (!purchases) throw std::runtime_error("the buy window has no purchase controller");
    std::vector<std::pair<std::int32_t, SelectUIElement*>> byAmount;
    for (std::int32_t optionId : lot.PurchaseOptionIds()) {
        const std::optional<PurchaseOption> info = purchases->GetPriceInfo(lot.Config(), optionId);
        if (!info)
            throw std::runtime_error(platform::Format("{0} no price for option {1} of lot {2}", kTag, optionId, lot.LotId()));
        // shown_ keeps the lot's own option order; only byAmount and the sibling indices follow
        // the amount.
        byAmount.emplace_back(info->Amount, &MakeView(*info, lot, optionId));
    }
    // Ordered by amount among the shown views: an amount used as a raw
    // sibling index is clamped and would leave larger amounts out of order.
    std::stable_sort(byAmount.begin(), byAmount.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Ascending indices matter: placing a view at i does not move those already at 0 to i - 1.
    // Amounts 10, 1 and 5 end up at indices 2, 0 and 1, ahead of any other children of the same
    // parent.
    for (std::size_t i = 0; i < byAmount.size(); ++i)
        byAmount[i].second->GetGameObject().GetTransform().SetSiblingIndex(static_cast<int>(i));
    if (platform::Localize* name = lotName.Get()) name->SetTerm(lotNamePrefix + std::to_string(lot.LotId()));
}

SelectUIElement& SelectPurchaseOptionUIController::MakeView(const PurchaseOption& info, const LotEntity& lot,
                                                            std::int32_t optionId) {
    ViewRef ref = pool_->Get();
    SelectUIElement* view = ref.Get();
    if (!view) throw std::runtime_error("a pooled option view was destroyed");
    // Recorded before anything else is set, so that if a later step throws, the next Fill can
    // still return this view.
    shownRefs_.push_back(ref);
    shown_.push_back(view);
    view->GetGameObject().SetActive(true);
    const std::string price = platform::Format("{0} {1}", info.Price, info.Currency);
    view->SetCount(std::to_string(info.Amount)).SetPrice(price);
    view->SetCurrencyLabel(CurrencyTerm(lot.Config()));
    const PurchaseAssetsController* assets = IControllerHandler<PurchaseAssetsController>::GetController();
    view->SetIcon(assets ? assets->GetSprite(info.Icon) : nullptr).SetDescription(info.Option.LocalizeId);
    platform::WeakRef<SelectPurchaseOptionUIController> self(this);
    // Replaces the action from the view's previous use. The ids are copied, so the tap does not
    // depend on the lot object still existing.
    view->SetClickAction([self, lotId = lot.LotId(), optionId] {
        if (SelectPurchaseOptionUIController* window = self.Get()) window->Choose(lotId, optionId);
    });
    // A reused view may still show the last option's discount or gift, so both branches of each
    // choice set every part. With a discount, the full price moves to the old-price text and the
    // discounted one takes its place.
    if (info.Discount) {
        view->SetDiscount(true, "-" + PurchaseUIElement::PercentText(*info.Discount) + "%")
            .SetPrice(platform::Format("{0} {1}", info.DiscountedPrice, info.Currency))
            .SetOldPrice(price);
    } else {
        view->SetDiscount(false, "").SetPrice(price).SetOldPrice("");
    }
    if (info.GiftIcon)
        view->SetGift(true, assets ? assets->GetSprite(*info.GiftIcon) : nullptr, info.GiftAmount);
    else
        view->SetGift(false, nullptr, 0);
    return *view;
}

void SelectPurchaseOptionUIController::OnDestroy() {
    handler_ = nullptr;
    shown_.clear();
    shownRefs_.clear();
}

}  // namespace game
