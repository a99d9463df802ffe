// The buy window on the shop's lot table: one option view per option, by
// amount, with the box of its amount, discount, gift and currency label; the
// pooled views reused for the next lot; a tap reports the choice; an option
// without price hides the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/monetisation/shop/LotEntity.h"
#include "game/monetisation/shop/ui/SelectPurchaseOptionUIController.h"
#include "game/monetisation/shop/ui/SelectUIElement.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/monetisation/ShopWorld.h"
#include "tests/game/monetisation/shop/LotCellFixture.h"

namespace shoptest {
namespace {

using game::SelectUIElement;

// Builds a purchase window around a hand-made option template, opens it for lots of a small shop
// table and checks the views it produces. SetUp starts the shop before it wires the window,
// because the window is handed the `purchases` controller. Open then passes one lot and a callback
// that records the choice in `chosen`, and InOrder reads the result back from the children of the
// options parent. The tests therefore judge sibling order and active state as a player would see
// them, and ask the window itself just for its count of created views.
game::TextGradient Box(std::int32_t code, platform::Color color) {
    game::TextGradient box;
    box.Color = code;
    box.TopLeft = box.TopRight = box.BottomLeft = box.BottomRight = color;
    return box;
}

// The template hangs under the window object and not under the options parent, so InOrder, which
// walks the parent's children, does not meet it.
struct OptionTemplate {
    SelectUIElement* view = nullptr;
    explicit OptionTemplate(platform::GameObject& parent) {
        auto& go = ChildOf(parent, "OptionTemplate");
        view = &go.AddComponent<SelectUIElement>();
        view->countText = &ChildOf(go, "Count").AddComponent<platform::Text>();
        view->priceText = &ChildOf(go, "Price").AddComponent<platform::Text>();
        view->oldPriceText = &ChildOf(go, "OldPrice").AddComponent<platform::Text>();
        view->discountText = &ChildOf(go, "Percent").AddComponent<platform::Text>();
        view->discountObject = &ChildOf(go, "Discount");
        view->currencyLabel = &ChildOf(go, "Currency").AddComponent<platform::Localize>();
        view->button = &ChildOf(go, "Button").AddComponent<platform::Button>();
        view->giftObject = &ChildOf(go, "Gift");
        view->giftCount = &ChildOf(go, "GiftCount").AddComponent<platform::Text>();
        // Each box sits at the index of its code minus one. The three-option test depends on that
        // when it looks up `c.box - 1`: box 3, the orange one, is boxPresets[2].
        view->boxPresets = {Box(1, {0.5f, 0.5f, 0.5f, 1}), Box(2, {0, 1, 0, 1}), Box(3, {1, 0.5f, 0, 1})};
        // The template stays inactive while InOrder counts active views, so a view that a test
        // sees there has been switched on by the window.
        go.SetActive(false);
    }
};

class BuyWindowTest : public ShopWorld {
protected:
    void SetUp() override {
        game::RegisterGameComponents();  // the option views are cloned field by field
        ShopTables rows;
        // The amounts fall from row to row (12, 5, 4) and the lot names the options in that same
        // order. The rising order the tests expect therefore cannot come from the table; it has to
        // come from sorting by amount.
        rows.options.push_back(Option(50, "", 300, 12, 901));
        rows.options.push_back(Option(51, "", 150, 5, 0, "", 0.3f));
        rows.options.push_back(Option(52, "", 100, 4));
        rows.lots.push_back(Lot(50, CurrencyType::Gold, "50,51,52"));
        // Option 5 is not among the rows added here, so it has to come from the shop world's own
        // table. One option is enough to leave pooled views over after lot 50.
        rows.lots.push_back(Lot(51, CurrencyType::Free, "5"));
        StartShop(std::move(rows));
        auto& go = platform::GameObject::Create("BuyWindow");
        window = &go.AddComponent<game::SelectPurchaseOptionUIController>();
        parent = &ChildOf(go, "Options");
        option = std::make_unique<OptionTemplate>(go);
        window->optionTemplate = option->view;
        window->optionsParent = parent;
        window->framework::IControllerHandler<game::PurchaseController>::SetController(purchases);
    }
    // The lot id must exist in the tables, since the result of GetLot is dereferenced at once. The
    // callback keeps `this` and writes "lot/option", so a tap on option 52 of lot 50 adds "50/52".
    void Open(std::int32_t lot) {
        window->Initialize(*purchases->GetLot(lot), [this](std::int32_t l, std::int32_t o) {
            chosen.push_back(std::to_string(l) + "/" + std::to_string(o));
        });
    }
    // The shown views in sibling order.
    std::vector<SelectUIElement*> InOrder() const {
        // Children without a SelectUIElement and inactive ones are left out. Without the active
        // check, the hidden views kept from a larger lot would be counted for a smaller one.
        std::vector<SelectUIElement*> views;
        for (int i = 0; i < parent->GetTransform().ChildCount(); ++i)
            if (auto* view = parent->GetTransform().GetChild(i)->GetGameObject().GetComponent<SelectUIElement>();
                view && view->GetGameObject().ActiveSelf())
                views.push_back(view);
        return views;
    }

    game::SelectPurchaseOptionUIController* window = nullptr;
    platform::GameObject* parent = nullptr;
    std::unique_ptr<OptionTemplate> option;
    std::vector<std::string> chosen;
};

TEST_F(BuyWindowTest, ThreeOptionsByAmountWithBoxesDiscountAndGift) {
    // Set on the template before the first Open, because the clones take their field values from
    // it when they are made.
    option->view->countHasSpriteAsset = true;
    Open(50);
    const std::vector<SelectUIElement*> views = InOrder();
    // Fatal on purpose: the loop and the taps below index three views.
    ASSERT_EQ(views.size(), 3u);
    struct Case {
        const char* count;
        std::int32_t box;
        const char* price;
        bool discount;
        const char* oldPrice;  // "" hidden
    };
    const Case cases[] = {
        {"<sprite name=Grey_Icon_Box>x4", 1, "100 ", false, ""},
        {"<sprite name=Green_Icon_Box>x5", 2, "150 ", true, "150 "},
        {"<sprite name=Orange_Icon_Box>x12", 3, "300 ", false, ""},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        SelectUIElement& view = *views[i];
        ASSERT_TRUE(view.countText && view.priceText && view.oldPriceText && view.discountObject && view.giftObject &&
                    view.currencyLabel)
            << "the clone keeps its parts";
        EXPECT_EQ(view.countText->GetText(), c.count);
        EXPECT_EQ(view.CountGradient(), view.boxPresets[static_cast<std::size_t>(c.box - 1)]);
        // rfind with position 0 is a prefix test, so the currency text after the blank is left
        // open. The blank in "150 " matters: it keeps a text such as "1500" from passing.
        EXPECT_EQ(view.priceText->GetText().rfind(c.price, 0), 0u) << view.priceText->GetText();
        EXPECT_EQ(view.discountObject->ActiveSelf(), c.discount);
        // The first character tells an empty string from a filled one: "" means that the old price
        // must be hidden.
        EXPECT_EQ(view.oldPriceText->GetGameObject().ActiveSelf(), *c.oldPrice != 0);
        if (*c.oldPrice) {
            EXPECT_EQ(view.oldPriceText->GetText().rfind(c.oldPrice, 0), 0u);
        }
        EXPECT_FALSE(view.giftObject->ActiveSelf()) << "the shop world's gift rewards hold no items";
        EXPECT_EQ(view.currencyLabel->GetTerm(), "Lots/HardValuePurchase");
    }
    EXPECT_EQ(views[1]->discountText->GetText(), "-30%") << "0.3 as a whole percent";
    // The gift label is driven by hand because no option of this lot switches its gift on by
    // itself.
    views[2]->SetGift(true, nullptr, 3);
    EXPECT_TRUE(views[2]->giftObject->ActiveSelf());
    EXPECT_EQ(views[2]->giftCount->GetText(), "x3");
    // The first view has the smallest amount, 4, which belongs to option 52, the last one in the
    // lot's list. The recorded "50/52" shows that sorting kept each view tied to its own option.
    views[0]->button->onClick.Invoke();
    EXPECT_EQ(chosen, std::vector<std::string>{"50/52"});
}

TEST_F(BuyWindowTest, ACountTextWithoutSpritesShowsOnlyTheAmount) {
    Open(50);
    // The last view holds the largest amount, 12. The template's sprite flag is not set here, so
    // the text has no sprite tag in front of the number.
    EXPECT_EQ(InOrder().back()->countText->GetText(), "x12");
}

TEST_F(BuyWindowTest, ViewsAreReusedForAnotherLotAndFreeHasNoLabel) {
    Open(50);
    EXPECT_EQ(window->CreatedViews(), 3u);
    Open(51);
    // Lot 51 needs one view, so two of the three made for lot 50 have to be hidden, whether or not
    // they stay under the parent.
    ASSERT_EQ(InOrder().size(), 1u);
    EXPECT_EQ(InOrder()[0]->currencyLabel->GetTerm(), "") << "a free lot has no currency label";
    Open(50);
    EXPECT_EQ(InOrder().size(), 3u);
    EXPECT_EQ(window->CreatedViews(), 3u) << "the pooled views serve again";
}

TEST_F(BuyWindowTest, AnOptionWithoutPriceHidesTheWindow) {
    ExpectError("lot 50 names the option");
    ExpectError("no price for option 50 of lot 50");
    // A lot with prices is opened first so that the window is known to be showing. The inactive
    // state checked at the end is then a change made by the last Open.
    Open(3);  // two options, both priced
    EXPECT_TRUE(window->GetGameObject().ActiveSelf());
    // A fresh ShopTables still has the shop world's own options; it lacks rows 50 to 52, which
    // SetUp added. The lot table is not injected again, so lot 50 remains and names options that
    // are gone.
    ShopTables rows;
    lots->InjectBalance(rows.options);  // lot 50's options leave the table
    // The injected rows take effect through Initialize, so it has to run between InjectBalance and
    // the next Open.
    lots->Initialize();
    Open(50);
    EXPECT_FALSE(window->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("no price for option 50 of lot 50"));
}

}  // namespace
}  // namespace shoptest
