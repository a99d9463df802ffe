// The developer loot panel scene as shipped ("LootCheck"): its list holds the
// listed location panels with their box rows, a row's count that is no number
// reads 0, and the add and remove buttons copy and take away rows and panels.
#include <gtest/gtest.h>

#include "game/core/developer/loot/AddRemoveBoxOrPanel.h"
#include "game/core/developer/loot/CheckListForLootGenerate.h"
#include "game/core/developer/loot/DropDownChests.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Toggle.h"
#include "tests/game/ShippedHome.h"

namespace {

using game::CheckListForLootGenerate;

class LootCheckScene : public gametest::ShippedHome {
protected:
    void SetUp() override {
        ShippedHome::SetUp();
        platform::SceneManager::LoadScene("LootCheck");
        // The scene needs frames to load; its list has arrived once Instance answers, and the
        // bound makes a scene that never comes fail here.
        ASSERT_TRUE(game_->Engine().RunUntil([] { return CheckListForLootGenerate::Instance() != nullptr; }, 60));
        list_ = CheckListForLootGenerate::Instance();
    }
    CheckListForLootGenerate* list_ = nullptr;
};

TEST_F(LootCheckScene, TheListHoldsTheListedLocationsWithTheirBoxes) {
    EXPECT_EQ(list_->IterationCount(), 100);
    std::vector<game::ListLoot> list = list_->BuildList();
    ASSERT_EQ(list.size(), 1u) << "the second panel is not listed";
    EXPECT_EQ(list[0].LocationName, "Level02");
    ASSERT_EQ(list[0].boxes.size(), 2u);
    EXPECT_EQ(list[0].boxes[0].LootBox.Get()->Name(), "HumanitarianAid");
    EXPECT_EQ(list[0].boxes[1].LootBox.Get()->Name(), "WoodenCrate");
    EXPECT_EQ(list[0].boxes[0].count, 10);

    // The second panel listed too; a count that is no number reads 0.
    for (auto* panel : platform::FindObjectsOfType<game::LocationPrefab>())
        if (auto* toggle = panel->GetGameObject().GetComponentInChildren<platform::Toggle>()) toggle->SetIsOn(true);
    // Rows are told apart by the box they have chosen; one without a choice is passed over.
    for (auto* row : platform::FindObjectsOfType<game::DropDownChests>())
        if (row->Chosen().LootBox.Get() && row->Chosen().LootBox.Get()->Name() == "MetalChest")
            row->countField.Get()->SetText("many");
    // The list is built anew, as the vector from before is a copy that does not follow the toggles
    // and texts.
    list = list_->BuildList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].LocationName, "bunker_01");
    ASSERT_EQ(list[1].boxes.size(), 1u);
    EXPECT_EQ(list[1].boxes[0].LootBox.Get()->Name(), "MetalChest");
    EXPECT_EQ(list[1].boxes[0].count, 0);
}

TEST_F(LootCheckScene, AddAndRemoveCopyAndTakeAwayRowsAndPanels) {
    auto* panels = platform::FindObjectOfType<game::ParentLootPanels>();
    ASSERT_NE(panels, nullptr);
    panels->GetGameObject().GetComponent<game::AddRemoveBoxOrPanel>()->AddPanel();
    game_->Engine().Step();
    // The two panels of the scene and the added one.
    EXPECT_EQ(panels->GetTransform().ChildCount(), 3);

    game::DropDownChests* row = nullptr;
    // Keeps the last row found; which one it is does not matter, as only its own siblings are
    // counted.
    for (auto* candidate : platform::FindObjectsOfType<game::DropDownChests>()) row = candidate;
    ASSERT_NE(row, nullptr);
    // Taken while the row is alive: the remove button takes the row away, but its parent stays and
    // can be counted afterwards.
    platform::Transform* rows = row->GetTransform().Parent();
    const int before = rows->ChildCount();
    row->GetGameObject().GetComponent<game::AddRemoveBoxOrPanel>()->AddBox();
    game_->Engine().Step();
    EXPECT_EQ(rows->ChildCount(), before + 1);
    // Children count from 0, so the old count is the index of the added row. Its scale must stay
    // 1, as a copy placed under a scaled parent could come out at another size.
    EXPECT_FLOAT_EQ(rows->GetChild(before)->LocalScale().x, 1);

    // The row's remove button takes the row away.
    platform::Transform* remove = row->GetTransform().Find("Remove");
    ASSERT_NE(remove, nullptr);
    remove->GetGameObject().GetComponent<platform::Button>()->onClick.Invoke();
    // The count is read after a step, so that the removal has had a frame to take effect.
    game_->Engine().Step();
    EXPECT_EQ(rows->ChildCount(), before);
}

}  // namespace
