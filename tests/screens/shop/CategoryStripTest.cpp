// The shop's category strip on the home HUD's canvas, built from the shipped
// categories and their section and tab templates: names it cannot show are
// left out with an error, empty categories leave the strip and the later
// sections move up, and a scroll that has nowhere to go ends at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/views/UIContainer.h"
#include "framework/views/UIManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "platform/ui/widgets/ToggleGroup.h"
#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/monetisation/shop/PurchaseController.h"
#include "game/monetisation/shop/PurchaseLotsModel.h"
#include "screens/shop/CategoryElement.h"
#include "screens/shop/CategoryLayoutElement.h"
#include "screens/shop/CategoryUIController.h"
#include "screens/shop/ShopUIController.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::shop::CategoryUIController;

// Both fragments must stand in the same error entry; two entries holding one each do not count.
bool Logged(const platform::MemoryLogSink& log, const std::string& a, const std::string& b) {
    for (const auto& entry : log.Errors())
        if (entry.message.find(a) != std::string::npos && entry.message.find(b) != std::string::npos) return true;
    return false;
}

// Builds small strips of its own beside the shipped shop window, borrowing that window's canvas
// and UI manager. A test may call Strip() more than once, and the earlier strips stay on the
// canvas.
class CategoryStrip : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        // The window starts inactive, so the search has to include inactive objects. The count is
        // asserted before front() is used.
        auto windows = platform::FindObjectsOfType<game::shop::ShopUIController>(true);
        ASSERT_EQ(windows.size(), 1u);
        shipped = windows.front();
        canvas = &shipped->Parent()->GetGameObject().GetTransform();
        ui = shipped->GetUIManager();
        ASSERT_NE(ui, nullptr);
    }
    platform::RectTransform& Rect(const std::string& name, platform::Transform* parent, float width, float height) {
        // The object owns the rect, and the reference is good for as long as the object lives.
        // Passing false to SetParent keeps the local placement instead of the world one.
        platform::GameObject& object = platform::GameObject::Create(name);
        object.GetTransform().SetParent(parent, false);
        auto& rect = object.AddComponent<platform::RectTransform>();
        rect.sizeDelta = platform::Vector2(width, height);
        return rect;
    }
    // A strip of 1800 units over the listed categories, as the window lays it out.
    CategoryUIController& Strip(std::vector<std::string> names) {
        platform::RectTransform& root = Rect("TestStrip", canvas, 1800, 800);
        platform::RectTransform& viewport = Rect("TestViewport", &root.GetGameObject().GetTransform(), 1800, 800);
        platform::RectTransform& content = Rect("TestContent", &viewport.GetGameObject().GetTransform(), 100, 700);
        // Anchors and pivot share the top left corner, so the content grows to the right as
        // sections are added and its start stays put.
        content.anchorMin = content.anchorMax = content.pivot = platform::Vector2(0, 1);
        auto& row = content.GetGameObject().AddComponent<platform::HorizontalLayoutGroup>();
        // The row places the sections and spaces them by 30 but leaves their sizes alone. The
        // fitter below then replaces the starting width of 100 with the row's preferred width,
        // which decides how far the strip can scroll.
        row.childControlWidth = row.childControlHeight = row.childForceExpandWidth = row.childForceExpandHeight = false;
        row.spacing = 30;
        content.GetGameObject().AddComponent<platform::ContentSizeFitter>().horizontalFit =
            platform::ContentSizeFitter::FitMode::PreferredSize;
        platform::RectTransform& tabs = Rect("TestTabs", canvas, 1700, 80);
        auto& scroll = root.GetGameObject().AddComponent<platform::ScrollRect>();
        scroll.content = &content;
        scroll.viewport = &viewport;
        scroll.vertical = false;
        auto& strip = root.GetGameObject().AddComponent<CategoryUIController>();
        strip.scrollView = &scroll;
        strip.tabParent = &tabs;
        strip.toggleGroup = &tabs.GetGameObject().AddComponent<platform::ToggleGroup>();
        strip.categoryNames = std::move(names);
        // Bind comes last because the strip needs its scroll view, tab parent, toggle group and
        // names by then. Afterwards the tests ask for tabs and sections without any further call.
        ui->Bind(strip, nullptr);
        return strip;
    }
    // Each call makes a new cell under the canvas; it joins a section when a test hands it to
    // AddLot.
    framework::UIContainer& Cell() {
        platform::RectTransform& rect = Rect("TestCell", canvas, 320, 420);
        return rect.GetGameObject().AddComponent<framework::UIContainer>();
    }
    // The index counts among the children of the section's present parent, so it tells the place
    // in the strip only while the section is in the content.
    int IndexOf(CategoryUIController& strip, const char* name) {
        return strip.SectionOf(name)->GetGameObject().GetTransform().GetSiblingIndex();
    }

    game::shop::ShopUIController* shipped = nullptr;
    platform::Transform* canvas = nullptr;
    framework::UIManager* ui = nullptr;
};


TEST_F(CategoryStrip, NamesWithoutACategoryOrTemplatesAreLeftOutAndAnEmptyStripSelectsNothing) {
    // One name is unknown and one is listed twice; neither may keep the valid names from showing.
    CategoryUIController& strip = Strip({"Nope", "Coins", "Medicines", "Coins"});
    EXPECT_TRUE(Logged(game_->log, "[CategoryUIController]", "\"Nope\"")) << "the unknown name is named";
    EXPECT_FALSE(strip.Shows("Nope"));
    EXPECT_TRUE(strip.Shows("Coins"));
    EXPECT_TRUE(strip.Shows("Medicines"));
    // -1 marks a refusal, where an accepted cell gets a slot number that RemoveLot takes later.
    EXPECT_EQ(strip.AddLot(Cell(), 0, "Nope"), -1) << "a cell of a category the strip lacks is refused";
    CategoryUIController& empty = Strip({});
    empty.SelectFirstCategory();
    EXPECT_TRUE(Logged(game_->log, "[CategoryUIController]", "no category to select"));
    EXPECT_EQ(empty.HighlightedCategory(), "");
    // These errors were provoked on purpose, so they are taken out of the log before the test
    // ends.
    game_->log.Clear();
}

TEST_F(CategoryStrip, AnEmptiedCategoryLeavesTheStripAndTheLaterSectionsMoveUp) {
    CategoryUIController& strip = Strip({"Best", "Medicines", "Coins"});
    // Before any cell is added, all three categories exist and can be looked up, but they stay
    // hidden.
    for (const char* name : {"Best", "Medicines", "Coins"}) {
        EXPECT_FALSE(strip.TabOf(name)->GetGameObject().ActiveSelf()) << name << ": no cells, no tab";
        EXPECT_FALSE(strip.SectionOf(name)->IsActive()) << name;
    }
    // The slot numbers are kept: removal needs them, and the reuse check below compares against
    // the first one.
    const int best = strip.AddLot(Cell(), 0, "Best");
    const int medicine = strip.AddLot(Cell(), 0, "Medicines");
    strip.AddLot(Cell(), 0, "Coins");
    EXPECT_EQ(IndexOf(strip, "Best"), 0);
    EXPECT_EQ(IndexOf(strip, "Medicines"), 1);
    EXPECT_EQ(IndexOf(strip, "Coins"), 2);
    EXPECT_TRUE(strip.TabOf("Best")->GetGameObject().ActiveSelf());
    // The first category empties: its tab hides, its section leaves the content.
    ASSERT_NE(strip.RemoveLot(best, "Best"), nullptr);
    EXPECT_FALSE(strip.TabOf("Best")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(strip.SectionOf("Best")->IsActive());
    // The section is not destroyed: SectionOf still finds it, but under another parent. That takes
    // it out of the row's layout, so Medicines goes from 1 to 0 and Coins from 2 to 1.
    EXPECT_NE(strip.SectionOf("Best")->GetGameObject().GetTransform().Parent(),
              &strip.scrollView->content->GetGameObject().GetTransform());
    EXPECT_EQ(IndexOf(strip, "Medicines"), 0) << "moved up";
    EXPECT_EQ(IndexOf(strip, "Coins"), 1) << "moved up";
    // A slot given back comes out again for the next cell.
    EXPECT_EQ(strip.AddLot(Cell(), 0, "Best"), best);
    EXPECT_EQ(strip.RemoveLot(medicine + 100, "Medicines"), nullptr) << "an unknown slot has no cell";
}

TEST_F(CategoryStrip, AScrollWithNowhereToGoEndsAtOnceAndAFarOneTweensThere) {
    CategoryUIController& strip = Strip({"Best", "Coins"});
    strip.AddLot(Cell(), 0, "Best");
    strip.AddLot(Cell(), 0, "Coins");
    struct Case {
        const char* category;
        bool doneAtOnce;
    };
    // Two cells are narrower than the viewport: every target is the start.
    for (const Case& c : {Case{"Best", true}, Case{"Coins", true}}) {
        SCOPED_TRACE(c.category);
        bool done = false;
        strip.SelectCategory(c.category, [&done] { done = true; });
        // Checked without running a frame: the callback has to be called inside SelectCategory,
        // since there is no tween whose end could call it later.
        EXPECT_EQ(done, c.doneAtOnce);
        EXPECT_EQ(strip.ScrollTween(), nullptr) << "no tween when already there";
        EXPECT_NEAR(strip.scrollView->NormalizedPosition().x, 0, 1e-4f);
        // The highlight changes even though nothing scrolls.
        EXPECT_EQ(strip.HighlightedCategory(), c.category);
        EXPECT_FALSE(strip.Tracking());
    }
    // Ten more cells make the strip wider than the viewport: Coins is far.
    for (int i = 0; i < 10; ++i) strip.AddLot(Cell(), i + 1, "Best");
    bool done = false;
    strip.SelectCategory("Coins", [&done] { done = true; });
    // With a real distance to cover, the callback must wait for the tween, so it may not have run
    // yet.
    EXPECT_FALSE(done);
    ASSERT_NE(strip.ScrollTween(), nullptr);
    ASSERT_TRUE(game_->Engine().RunUntil([&done] { return done; }, 300));
    // The content cannot scroll past its end, so the last section lands at position 1.
    EXPECT_NEAR(strip.scrollView->NormalizedPosition().x, 1, 1e-3f) << "the last section is at the end";
    // Tracking, once back on, finds the section under the viewport.
    strip.SelectCategory("Best");
    // This selection has no callback to wait for, so the tween itself is watched. Either no tween
    // or one no longer active counts as finished.
    ASSERT_TRUE(game_->Engine().RunUntil([&strip] { return strip.ScrollTween() == nullptr || !strip.ScrollTween()->IsActive(); }, 300));
    strip.TrackCurrentSection();
    EXPECT_EQ(strip.HighlightedCategory(), "Best");
}

TEST_F(CategoryStrip, OfTwoCategoriesWithTheSmallestOrderTheFirstListedIsSelectedFirst) {
    game::PurchaseController* purchases =
        game::GameBootstrap::Instance()->GetControllersManager()->Get<game::PurchaseController>();
    ASSERT_NE(purchases, nullptr);
    game::PurchaseLotsModel* model = purchases->GetModel();
    ASSERT_NE(model, nullptr);
    // Coins moves up to Best's place at the front.
    std::vector<game::CategoryConfig> rows = purchases->Categories();
    for (game::CategoryConfig& row : rows)
        if (row.Name == "Coins") row.Order = 0;
    model->InjectBalance(rows);
    model->Initialize();
    // The tie is the premise of the cases below. If Best had another order than 0, they would test
    // something else, so the test stops here.
    ASSERT_EQ(purchases->GetCategory("Coins").Order, purchases->GetCategory("Best").Order);
    struct Case {
        std::vector<std::string> names;
        const char* first;
    };
    // Both lists hold the same categories with Coins and Best swapped, so their place in the list
    // decides the tie. Medicines leads the first list and still loses, which shows that the order
    // number counts before the place.
    for (const Case& c : {Case{{"Medicines", "Coins", "Best"}, "Coins"}, Case{{"Best", "Medicines", "Coins"}, "Best"}}) {
        SCOPED_TRACE(c.first);
        CategoryUIController& strip = Strip(c.names);
        // Every category gets a cell, because an empty one has no tab to select.
        for (const std::string& name : c.names) strip.AddLot(Cell(), 0, name);
        strip.SelectFirstCategory();
        EXPECT_EQ(strip.HighlightedCategory(), c.first);
    }
}

TEST_F(CategoryStrip, AWindowWithoutTheMainShopFlagOpensForNoOne) {
    shipped->isMainShop = false;
    // Each way of opening the shop is tried in turn: plain, by lot, by category name, with a lot
    // selected, and the lot together with the shop. The window must stay closed after each call,
    // not just at the end.
    for (const std::function<void()>& open : std::vector<std::function<void()>>{
             [this] { shipped->OpenShop(); }, [this] { shipped->OpenShop(11); },
             [this] { shipped->OpenShop(std::string("Coins")); }, [this] { shipped->OpenShopAndSelectLot(11); },
             [this] { shipped->OpenLotWithShop(11); }}) {
        open();
        EXPECT_FALSE(shipped->IsActive());
    }
    // Lot 11 can still be opened as far as its cell goes, so the refusals above come from the flag
    // and not from a missing lot.
    EXPECT_TRUE(shipped->CanOpenLot(11)) << "its cells are still there";
    // The flag is set again first, so that the missing cell is what keeps the window closed in the
    // next call.
    shipped->isMainShop = true;
    shipped->OpenShop(999999);
    EXPECT_FALSE(shipped->IsActive()) << "a lot without a cell opens nothing";
    EXPECT_FALSE(shipped->CanOpenLot(999999));
}

}  // namespace
