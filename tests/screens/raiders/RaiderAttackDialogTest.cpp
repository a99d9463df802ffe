// The dialog of what the raiders stole, answering the home's start-up: shown
// only with a stolen list, titled by whether the raid is fresh, listing every
// stolen stack, turning a fresh raid into a seen one and forgetting the list
// for good.
#include "tests/screens/raiders/RaiderCamp.h"

#include "game/building/assistant/BuildingAssistant.h"

namespace raidertest {
namespace {

void AskAtStartUp() {
    game::BuildingAssistant* assistant = game::BuildingAssistant::Instance();
    ASSERT_NE(assistant, nullptr);
    ASSERT_TRUE(assistant->hooks.showRaiderAttackIfAny) << "the home's attack dialog answers the start-up";
    assistant->hooks.showRaiderAttackIfAny();
}

// The stacks the dialog lists, as "id x amount".
std::vector<std::string> Listed() {
    std::vector<std::string> listed;
    game::ItemCollectionBase& stolen = *platform::GameObject::Find("RaiderCanvas/RaiderAttackDialog")
                                            ->GetComponent<game::inventory::RaiderAttackDialog>()
                                            ->HeldCollection();
    for (std::uint32_t i = 0; i < stolen.CollectionSize(); ++i)
        if (const auto* item = stolen.Item(i).item())
            listed.push_back(std::to_string(item->ID()) + "x" + std::to_string(item->CurrentStackSize()));
    return listed;
}

struct AttackCase {
    std::int32_t state;
    std::string title;
    std::int32_t after;
};

TEST_F(RaiderCamp, TheAttackDialogListsTheStolenStacksOnceTitledByTheRaid) {
    const AttackCase cases[] = {
        {60, "Raiders attacked your base and took:", 70},
        {50, "The raiders took from your base:", 50},
        {0, "The raiders took from your base:", 0},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state));
        Raiders().SetRaiderStatus(c.state);
        std::vector<game::RaiderItemRecord> taken;
        for (std::int32_t id : {1, 23, 19, 21, 22, 24, 26}) taken.push_back({id, id == 1 ? 1u : 4u, 30, 0});
        ASSERT_TRUE(Raiders().StoreStolenItems(taken));
        AskAtStartUp();
        Step();
        EXPECT_TRUE(Attack().IsVisible());
        EXPECT_EQ(Attack().titleText.Get()->text, c.title);
        EXPECT_EQ(Listed(), (std::vector<std::string>{"1x1", "23x4", "19x4", "21x4", "22x4", "24x4", "26x4"}))
            << "seven stacks, past the six slots it starts with";
        EXPECT_EQ(Status(), c.after);
        EXPECT_TRUE(Raiders().StolenItems().empty());
        EXPECT_EQ(Raiders().RaiderItems(), "");
        Attack().closeButton.Get()->onClick.Invoke();
        Step();
        EXPECT_FALSE(Attack().IsVisible());

        // The list is forgotten: the next start-up shows nothing.
        AskAtStartUp();
        Step();
        EXPECT_FALSE(Attack().IsVisible());
    }
    EXPECT_EQ(Bag().GetItemCount(1, false), 0u) << "the list shows the stolen items, it does not hand them back";
}

}  // namespace
}  // namespace raidertest
