// The views of gathering from afar on the shipped world map's location popup:
// the gather button with its price or its level, the result panel revealing
// the items one by one with their flash and ticks, and the list of what a
// site gives with its open and close buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/IItemBase.h"
#include "game/map/locations/LocationsModel.h"
#include "platform/ui/events/EventData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/worldmap/autogather/AutoGatherAllItemView.h"
#include "screens/worldmap/autogather/AutoGatherAllItemsButtonsUIController.h"
#include "screens/worldmap/autogather/AutoGatherAllItemsUIController.h"
#include "screens/worldmap/autogather/AutoGatherButtonUIController.h"
#include "screens/worldmap/autogather/AutoGatherItemView.h"
#include "screens/worldmap/autogather/AutoGatherResultUIController.h"
#include "screens/worldmap/popup/LocationWindowPopupView.h"
#include "tests/game/map/AutoGatherWorld.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/PointerClickRelay.h"

namespace gametest {
namespace {

using namespace game::worldmap;

bool Shown(const platform::GameObject* o) { return o && o->ActiveInHierarchy(); }
bool Shown(const platform::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
void Click(const platform::WeakRef<platform::Button>& button) {
    ASSERT_TRUE(Shown(button.Get()));
    button.Get()->onClick.Invoke();
}

class ShippedAutoGatherViews : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(map_.Opened());
        button_ = Only<AutoGatherButtonUIController>();
        result_ = Only<AutoGatherResultUIController>();
        listButtons_ = Only<AutoGatherAllItemsButtonsUIController>();
        list_ = Only<AutoGatherAllItemsUIController>();
        popup_ = Only<LocationWindowPopupView>();
        ASSERT_TRUE(button_ && result_ && listButtons_ && list_ && popup_) << "the map's popup places every view";
        ASSERT_NE(button_->GetController(), nullptr);
        ASSERT_NE(result_->GetController(), nullptr);
        ASSERT_NE(list_->GetController(), nullptr);
        EXPECT_FALSE(result_->IsActive());
        AutoGatherMap::SetLevel(3);
        AutoGatherMap::SetProvisions(6);
    }
    void TearDown() override { ExpectNoErrors(map_.Game().log); }

    // The popup of the site as a tap on its card opens it (closed first, so that it opens anew).
    void Open(const std::string& site) {
        popup_->SetActive(false);
        map_.Tap(site);
        ASSERT_TRUE(popup_->IsOpen()) << site;
    }
    // The old mill draws `count` items, each row once.
    void DrawsAtOldMill(int count) {
        game::AutoGatherModel& model = *map_.model;
        const std::string drop = model.FindConfig("OldMill")->DropName;
        std::erase_if(model.CellRows, [&](const auto& row) { return row.DropName == drop; });
        model.CellRows.push_back({drop, count, 1});
        std::erase_if(model.ItemRows, [&](const auto& row) { return row.LocationName == drop; });
        for (int i = 0; i < count; ++i) model.ItemRows.push_back({drop, 21 + i, 3, 2, 1, 1, 1});
    }
    std::size_t Views() const { return result_->ItemViews().size(); }

    platform::testing::TemporaryFolder data_;
    AutoGatherMap map_{data_.Path()};
    AutoGatherButtonUIController* button_ = nullptr;
    AutoGatherResultUIController* result_ = nullptr;
    AutoGatherAllItemsButtonsUIController* listButtons_ = nullptr;
    AutoGatherAllItemsUIController* list_ = nullptr;
    LocationWindowPopupView* popup_ = nullptr;
};

TEST_F(ShippedAutoGatherViews, TheGatherButtonShowsItsPriceOrTheLevelItNeedsAndNothingForOtherSites) {
    struct Case {
        const char* site;
        std::int32_t level;
        bool button, locked;
        const char* text;
    };
    const std::vector<Case> cases{
        {"OldMill", 3, true, false, "Gather for 2"},
        {"OldMill", 1, false, true, "Gathering from level 2"},
        {"PineHollow", 1, false, false, ""},  // its popup shows the level window (set below), not the way
        {"MilitaryBunker", 5, false, false, ""},  // no gathering there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " at level " + std::to_string(c.level));
        AutoGatherMap::SetLevel(c.level);
        if (std::string(c.site) == "PineHollow") {
            auto* locations = platform::FindObjectOfType<game::LocationsModel>();
            locations->SetWindowType(*map_.map->FindLocation(c.site), game::WindowType::Lvl);
        }
        Open(c.site);
        EXPECT_EQ(Shown(button_->gatherButton.Get()), c.button);
        EXPECT_EQ(Shown(button_->lockedObject.Get()), c.locked);
        if (c.button) {
            EXPECT_EQ(button_->gatherLabel->GetText(), c.text);
        }
        if (c.locked) {
            EXPECT_EQ(button_->lockedLabel->GetText(), c.text);
        }
    }
    // Another site tapped while the popup shows: the price follows the tap.
    AutoGatherMap::SetLevel(3);
    Open("OldMill");
    ASSERT_EQ(button_->gatherLabel->GetText(), "Gather for 2");
    map_.Tap("TimberYard");
    ASSERT_TRUE(popup_->IsOpen());
    EXPECT_EQ(button_->gatherLabel->GetText(), "Gather for 3");
    Click(button_->gatherButton);
    EXPECT_EQ(AutoGatherMap::Provisions(), 3) << "charged what the button showed";
}

TEST_F(ShippedAutoGatherViews, TheResultRevealsItsItemsOneByOneAndARepaintStartsAfresh) {
    DrawsAtOldMill(3);
    Open("OldMill");
    Click(button_->gatherButton);
    EXPECT_TRUE(result_->IsActive());
    EXPECT_FALSE(popup_->IsOpen()) << "the result replaces the popup";
    const game::IAutoGatherRewardEntity* first = map_.controller->Pending();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(result_->experienceLabel->GetText(), "Experience +" + std::to_string(first->Experience()));
    EXPECT_EQ(result_->repeatLabel->GetText(), "Again for 2");
    // A reveal delay of 0.4 s on the 30 frames a second of the fixed clock.
    ASSERT_FLOAT_EQ(result_->revealDelay, 0.4f);
    struct Step {
        int frames;
        std::size_t views;
    };
    for (const Step& s : std::vector<Step>{{0, 1}, {10, 1}, {4, 2}, {8, 2}, {4, 3}, {30, 3}}) {
        map_.Step(s.frames);
        EXPECT_EQ(Views(), s.views) << "after " << s.frames << " more frames";
    }
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(result_->ItemViews()[i]->Item(), first->Items()[i]);

    // Repeat mid-reveal: the first result is collected, only the new one's items remain.
    DrawsAtOldMill(2);
    map_.events.lines.clear();
    Click(result_->repeatButton);
    map_.Step(5);
    const game::IAutoGatherRewardEntity* second = map_.controller->Pending();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(map_.events.lines, (std::vector<std::string>{"Received OldMill 0/3", "Used OldMill"}));
    EXPECT_EQ(Views(), 1u) << "the earlier reveal stopped, its views are gone";
    map_.Step(30);
    ASSERT_EQ(Views(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(result_->ItemViews()[i]->Item(), second->Items()[i]);
    EXPECT_EQ(AutoGatherMap::Provisions(), 2);

    Click(result_->collectButton);
    EXPECT_FALSE(result_->IsActive());
    EXPECT_TRUE(popup_->IsOpen()) << "back to the site's popup";
    EXPECT_EQ(map_.controller->Pending(), nullptr);
    // Too few provisions for a repeat: the result just collected stays on the panel.
    AutoGatherMap::SetProvisions(2);
    Click(button_->gatherButton);
    map_.Step(30);
    Click(result_->repeatButton);
    EXPECT_TRUE(result_->IsActive());
    EXPECT_EQ(map_.controller->Pending(), nullptr);
    EXPECT_EQ(Views(), 2u);
}

TEST_F(ShippedAutoGatherViews, AnItemFlashesTowardsItsColoursAndTwoTapsTickItAgain) {
    DrawsAtOldMill(1);
    Open("OldMill");
    Click(button_->gatherButton);
    ASSERT_EQ(Views(), 1u);
    AutoGatherItemView* view = result_->ItemViews()[0];
    platform::Image* flash = view->flash.Get();
    ASSERT_NE(flash, nullptr);
    // The shipped template starts clear: it rises towards colour A first.
    const float start = flash->color.a;
    EXPECT_LT(start, 0.5f);
    map_.Step();
    EXPECT_GT(flash->color.a, start);
    map_.Step(120);
    EXPECT_FLOAT_EQ(flash->color.a, 0.0f) << "the flash ends clear, on colour B";

    struct Case {
        float alpha;
        float alphaOfA;
        bool falls;
    };
    // The last: colour A never reaches half alpha, the rise ends on it all the same.
    for (const Case& c : std::vector<Case>{{0.5f, 1, true}, {0.8f, 1, true}, {0.2f, 1, false}, {0.0f, 0.3f, false}}) {
        SCOPED_TRACE(c.alpha);
        view->flashColorA = {1, 0, 0, c.alphaOfA};
        view->flashColorB = {0, 0, 1, 0};
        flash->color = {1, 1, 1, c.alpha};
        const auto routine = result_->StartRoutine(AutoGatherItemView::ShowFlash(view));
        map_.Step();
        EXPECT_EQ(flash->color.a < c.alpha, c.falls);
        EXPECT_EQ(flash->color.b > flash->color.g, c.falls) << "towards B when falling, towards A when rising";
        map_.Step(120);
        EXPECT_FALSE(routine.IsRunning()) << "every flash ends";
        EXPECT_FLOAT_EQ(flash->color.a, 0.0f);
    }

    const std::string name = view->Item()->Item()->ItemName();
    map_.events.lines.clear();
    Click(view->button);
    EXPECT_FALSE(Shown(view->tickMark.Get()));
    Click(view->button);
    EXPECT_TRUE(Shown(view->tickMark.Get()));
    EXPECT_TRUE(view->Item()->IsChecked());
    EXPECT_EQ(map_.events.lines, (std::vector<std::string>{"Unchecked OldMill " + name, "Checked OldMill " + name}));
}

TEST_F(ShippedAutoGatherViews, TheListOfWhatASiteGivesReusesItsRowsAndItsButtonsListenOnce) {
    // Five rows for the timber yard, three for the old mill (read at each site's first tap).
    auto& rows = list_->GetController()->GetModel()->Rows;
    rows.clear();
    for (std::int32_t id : {21, 22, 23, 24, 25}) rows.push_back({"TimberYard", id, 1});
    for (std::int32_t id : {8, 13, 14}) rows.push_back({"OldMill", id, 1});

    Open("TimberYard");
    EXPECT_TRUE(Shown(listButtons_->openButton.Get()));
    EXPECT_FALSE(Shown(listButtons_->closeButton.Get()));
    EXPECT_FALSE(Shown(list_->listPanel.Get()));
    Click(listButtons_->openButton);
    EXPECT_TRUE(Shown(list_->listPanel.Get()));
    EXPECT_TRUE(Shown(listButtons_->closeButton.Get()));
    EXPECT_FALSE(Shown(listButtons_->openButton.Get()));
    ASSERT_EQ(list_->Pool().size(), 5u);

    Open("OldMill");
    EXPECT_FALSE(Shown(list_->listPanel.Get())) << "hidden at each opening";
    Click(listButtons_->openButton);
    ASSERT_EQ(list_->Pool().size(), 5u) << "rows are reused, never dropped";
    std::vector<std::int32_t> shown;
    int hidden = 0;
    for (const auto& slot : list_->Pool()) {
        if (Shown(slot.Get())) shown.push_back(slot->itemId);
        else ++hidden;
    }
    EXPECT_EQ(shown, (std::vector<std::int32_t>{8, 13, 14}));
    EXPECT_EQ(hidden, 2);

    // A click on a row describes its item.
    platform::PointerEventData click;
    game::general::PointerClickRelay::GetOrAdd(list_->Pool()[1]->GetGameObject()).OnPointerClick(click);
    auto* description = platform::FindObjectOfType<game::ItemDescriptionController>();
    ASSERT_NE(description, nullptr);
    ASSERT_NE(description->CurrentDefinition(), nullptr);
    EXPECT_EQ(description->CurrentDefinition()->ID(), 13u);

    // Closed and opened again, one tap on close is heard once.
    Open("OldMill");
    Open("OldMill");
    Click(listButtons_->openButton);
    int closes = 0;
    auto connection = list_->GetController()->VisibilityChanged.Connect([&](bool visible) { closes += !visible; });
    Click(listButtons_->closeButton);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Shown(list_->listPanel.Get()));
    // Another site tapped while the list shows: the list closes rather than show the old rows.
    Click(listButtons_->openButton);
    map_.Tap("TimberYard");
    ASSERT_TRUE(popup_->IsOpen());
    EXPECT_FALSE(Shown(list_->listPanel.Get()));
    EXPECT_TRUE(Shown(listButtons_->openButton.Get()));
    EXPECT_FALSE(Shown(listButtons_->closeButton.Get()));
    // A site without rows offers no list.
    Open("MilitaryBunker");
    EXPECT_FALSE(Shown(listButtons_->openButton.Get()));
}

}  // namespace
}  // namespace gametest
