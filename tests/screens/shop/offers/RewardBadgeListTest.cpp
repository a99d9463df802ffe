// The reward badge list: at most its maximum of cells, the last of them an
// overflow badge with "+" and the number of entries it stands for; a rebuild
// replaces the cells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/shop/ShopScreenTypes.h"
#include "screens/shop/offers/RewardBadgeCell.h"
#include "screens/shop/offers/RewardBadgeList.h"
#include "tests/framework/FrameworkWorld.h"

namespace rewardbadgelisttest {
namespace {

using game::shop::RewardBadgeCell;
using game::shop::RewardBadgeEntry;
using game::shop::RewardBadgeList;

// Builds one reward badge list on a bare object and reads back the quantity texts it shows for
// different maximums and entry counts. The fixture makes two template cells for the list, and
// Entries gives each entry an amount that tells it apart in the text. Shown collects the texts in
// cell order and checks each cell's parent on the way. The same list serves every case in turn, so
// each case after the first is also a rebuild over the cells of the one before.
class RewardBadgeListTest : public frameworktest::FrameworkWorld {
protected:
    void SetUp() override {
        game::shop::RegisterShopScreenComponents();
        platform::GameObject& go = platform::GameObject::Create("Badges");
        go.AddComponent<platform::RectTransform>();
        list = &go.AddComponent<RewardBadgeList>();
        list->cellTemplate = &Template("Cell", true);
        list->overflowTemplate = &Template("Overflow", false);
    }
    // Makes an inactive object with a cell and a child that carries its text. The object is never
    // parented to the list, so a template doesn't count among the list's children.
    static RewardBadgeCell& Template(const char* name, bool withImage) {
        platform::GameObject& go = platform::GameObject::Create(name);
        go.AddComponent<platform::RectTransform>();
        go.SetActive(false);
        auto& cell = go.AddComponent<RewardBadgeCell>();
        if (withImage) cell.image = &go.AddComponent<platform::Image>();
        platform::GameObject& text = platform::GameObject::Create("Quantity");
        text.GetTransform().SetParent(&go.GetTransform(), false);
        cell.quantityText = &text.AddComponent<platform::Text>();
        return cell;
    }
    static std::vector<RewardBadgeEntry> Entries(int count) {
        std::vector<RewardBadgeEntry> entries;
        // Amounts start at 10 rather than 0: three entries give 10, 20 and 30. The null is the
        // entry's first argument, as only the texts are checked here.
        for (int i = 1; i <= count; ++i) entries.emplace_back(nullptr, i * 10);
        return entries;
    }
    // The cells' quantity texts, in order, as children of the list.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& cell : list->Cells()) {
            EXPECT_EQ(cell->GetGameObject().GetTransform().Parent(), &list->GetGameObject().GetTransform());
            out.push_back(cell->quantityText->GetText());
        }
        return out;
    }

    RewardBadgeList* list = nullptr;
};

TEST_F(RewardBadgeListTest, TheLastPlaceOfAListThatDoesNotFitCountsEveryEntryLeftOut) {
    struct Case {
        int maxCount;
        int entries;
        std::vector<std::string> shown;
    };
    // With a maximum of 1 the only place goes to the overflow badge, so two entries show "+2" and
    // no amount.
    const Case cases[] = {
        {3, 3, {"10", "20", "30"}},
        {3, 4, {"10", "20", "+2"}},  // two shown, two left out
        {3, 5, {"10", "20", "+3"}},
        {3, 2, {"10", "20"}},
        {1, 2, {"+2"}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("max " + std::to_string(c.maxCount) + ", " + std::to_string(c.entries) + " entries");
        list->Setup(Entries(c.entries), c.maxCount);
        Step();  // the cells of the last build are gone
        EXPECT_EQ(Shown(), c.shown);
        // Catches cells that an earlier build left under the list though Cells no longer names
        // them: the last case expects no children right after a case that had one.
        EXPECT_EQ(list->GetGameObject().GetTransform().ChildCount(), static_cast<int>(c.shown.size()));
    }
}

}  // namespace
}  // namespace rewardbadgelisttest
