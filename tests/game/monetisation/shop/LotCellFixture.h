/*
 * Provides the object trees for the tests of the shop cells. ChildOf makes a named child, LotCell
 * uses it to assemble one cell, and LotBinders hosts the controllers that such cells are bound to.
 * Both structs build under an inactive root and switch it on last, so components wake with their
 * references in place. They keep plain pointers to the parts for the tests to read and have no
 * destructor that removes the objects. A binder reaches a cell's panels through the container's
 * `childPanels` list.
 */
#pragma once
// A lot cell as the shop builds one: a container with a price button (price,
// old price, discount and label texts, the discount objects, one icon object
// per currency and a button), a purchases-left counter and a promotion
// countdown; and the three binders on one object, bound to the shop world's
// controllers.

#include <string>

#include "framework/views/UIContainer.h"
#include "game/monetisation/shop/ui/LimitedUIController.h"
#include "game/monetisation/shop/ui/LimitedUIElement.h"
#include "game/monetisation/shop/ui/PurchaseUIController.h"
#include "game/monetisation/shop/ui/PurchaseUIElement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/shop/PromoUIController.h"
#include "screens/shop/PromoUIElement.h"

namespace shoptest {

inline platform::GameObject& ChildOf(platform::GameObject& parent, const std::string& name) {
    auto& go = platform::GameObject::Create(name);
    go.GetTransform().SetParent(&parent.GetTransform(), false);
    return go;
}

// `promo` and `timer` stay null when the cell is built without a promotion, so a test may read
// them only on cells built with the default argument.
struct LotCell {
    platform::GameObject* root = nullptr;
    framework::UIContainer* container = nullptr;
    game::PurchaseUIElement* price = nullptr;
    platform::Text* priceText = nullptr;
    platform::Text* oldPriceText = nullptr;
    platform::Text* discountText = nullptr;
    platform::Text* label = nullptr;
    platform::GameObject* withDiscount = nullptr;
    platform::GameObject* withoutDiscount = nullptr;
    platform::GameObject* goldIcon = nullptr;
    platform::GameObject* realIcon = nullptr;
    platform::GameObject* adsIcon = nullptr;
    platform::Button* button = nullptr;
    game::LimitedUIElement* counter = nullptr;
    platform::Text* counterText = nullptr;
    game::shop::PromoUIElement* promo = nullptr;
    game::hud::TimerText* timer = nullptr;

    // T is deduced from the pointer passed as `out`, so the field's own type decides which widget
    // is added. The pointer is stored for the tests, and the returned reference lets the same
    // widget go straight into the element's list.
    template <class T>
    static T& Add(platform::GameObject& parent, const char* name, T*& out) {
        out = &ChildOf(parent, name).AddComponent<T>();
        return *out;
    }

    explicit LotCell(const std::string& name, bool withPromo = true) {
        // Built inactive, so that the panels enable with their parts set, as from a template.
        root = &platform::GameObject::Create(name);
        root->SetActive(false);
        container = &root->AddComponent<framework::UIContainer>();
        auto& priceObject = ChildOf(*root, "Price");
        price = &priceObject.AddComponent<game::PurchaseUIElement>();
        // The element takes lists, as one button may have several texts of a kind. The cell gives
        // it one of each, and `priceText` points to that same widget, so a test reads exactly what
        // the binder writes.
        price->priceTexts.emplace_back(&Add(priceObject, "PriceText", priceText));
        price->oldPriceTexts.emplace_back(&Add(priceObject, "OldPrice", oldPriceText));
        price->discountTexts.emplace_back(&Add(priceObject, "Discount", discountText));
        price->labelTexts.emplace_back(&Add(priceObject, "Label", label));
        withDiscount = &ChildOf(priceObject, "WithDiscount");
        withoutDiscount = &ChildOf(priceObject, "WithoutDiscount");
        goldIcon = &ChildOf(priceObject, "Gold");
        realIcon = &ChildOf(priceObject, "Real");
        adsIcon = &ChildOf(priceObject, "Ads");
        // The two objects are opposites: a discounted price shows the first and hides the second,
        // and a plain price does the reverse.
        price->discountObjects.emplace_back(withDiscount);
        price->noDiscountObjects.emplace_back(withoutDiscount);
        price->goldIcons.emplace_back(goldIcon);
        price->realIcons.emplace_back(realIcon);
        price->adsIcons.emplace_back(adsIcon);
        price->buttons.emplace_back(&Add(priceObject, "Button", button));
        price->goldTerm = "Lots/HardValuePurchase";
        price->realTerm = "Lots/RealValuePurchase";
        price->adsTerm = "Lots/AdsWatchPurchase";
        auto& counterObject = ChildOf(*root, "Counter");
        counter = &counterObject.AddComponent<game::LimitedUIElement>();
        counter->text = &Add(counterObject, "Text", counterText);
        // Being a child of the root is not enough for a binder to find a panel; it has to be in
        // this list. Tests clear the list to get a cell without a price button or counter.
        container->childPanels.emplace_back(price);
        container->childPanels.emplace_back(counter);
        if (withPromo) {
            auto& promoObject = ChildOf(*root, "Promo");
            promo = &promoObject.AddComponent<game::shop::PromoUIElement>();
            promoObject.AddComponent<platform::Text>();
            timer = &promoObject.AddComponent<game::hud::TimerText>();
            timer->Format = game::hud::TimerFormat::SimpleHourMinuteSeconds;
            // The panel and the tests share this one timer, so a test reads the remaining time
            // from the same component that the countdown changes.
            promo->timer = timer;
            container->childPanels.emplace_back(promo);
        }
        root->SetActive(true);
    }
};

// One root carries the three binders, so a test can bind the same cell to several of them, each
// with its own key.
struct LotBinders {
    platform::GameObject* root = nullptr;
    game::PurchaseUIController* prices = nullptr;
    game::LimitedUIController* limits = nullptr;
    game::shop::PromoUIController* promos = nullptr;

    LotBinders(game::PurchaseController* purchases, game::PromotionController* promotions) {
        root = &platform::GameObject::Create("Binders");
        // Kept off until the controllers are set, so the binders do not wake without them.
        root->SetActive(false);
        prices = &root->AddComponent<game::PurchaseUIController>();
        limits = &root->AddComponent<game::LimitedUIController>();
        promos = &root->AddComponent<game::shop::PromoUIController>();
        // The qualified name says which handler base is meant. The counter binder is given no
        // controller here; it gets the lot entity in Bind.
        prices->framework::IControllerHandler<game::PurchaseController>::SetController(purchases);
        promos->framework::IControllerHandler<game::PromotionController>::SetController(promotions);
        root->SetActive(true);
    }
};

}  // namespace shoptest
