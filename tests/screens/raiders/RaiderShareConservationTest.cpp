// Seeded rounds of the raiders' contact at the shipped camp: each round walks
// the story line from a fresh contact to the share, lays random stacks into
// the share window, fills the bag to a random room, and then gives, walks away
// or refuses until the contact ends. No unit is made or lost (the units laid
// are given away, back in the bag or still in the window), the reputation
// grows by exactly the rewards paid, and the raider state only moves forward.
#include "tests/screens/raiders/RaiderCamp.h"

#include <random>

namespace raidertest {
namespace {

constexpr std::uint32_t kStone = 22;  // filler, never laid
const std::uint32_t kLaid[] = {19, 23, 17, 21};

class StatusTrail : public platform::Object {
    HF_TYPE_BODY(StatusTrail)
public:
    std::vector<std::int32_t> states;
    void OnStatus(std::int32_t value) { states.push_back(value); }
};
HF_TYPE(StatusTrail, "Tests.Screens.Raiders.StatusTrail", HF_BASES(platform::Object))

TEST_F(RaiderCamp, SeededSharesNeitherMakeNorLoseUnitsAndPayWhatTheyShow) {
    std::mt19937 random(1234);
    StatusTrail trail;
    Raiders().OnRaiderStatusChanged.Add({&trail, &StatusTrail::OnStatus});
    auto units = [&] {
        std::uint32_t held = 0;
        for (std::uint32_t id : kLaid) held += Bag().GetItemCount(id, false);
        for (std::uint32_t i = 0; i < ShareItems().CollectionSize(); ++i)
            if (const auto* item = ShareItems().Item(i).item()) held += item->CurrentStackSize();
        return held;
    };
    const std::uint32_t start = units();
    std::uint32_t added = 0, given = 0;
    std::int32_t paid = 0;
    const std::int32_t reputation = Reputation();

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        trail.states.clear();
        Raiders().SetRaiderStatus(0);
        Talk();
        Dialog().Ok();
        Raiders().SetRaiderStatus(20);  // the raider quests are done
        Talk();
        Dialog().agreeButton.Get()->onClick.Invoke();
        Raiders().SetRaiderStatus(30);  // the player went to the raiders' site
        for (int action = 0; action < 4 && Status() == 30; ++action) {
            Talk();
            ASSERT_TRUE(Share().IsVisible());
            const int stacks = std::uniform_int_distribution<int>(0, 3)(random);
            for (int s = 0; s < stacks; ++s) {
                const std::uint32_t id = kLaid[std::uniform_int_distribution<int>(0, 3)(random)];
                const std::uint32_t count = std::uniform_int_distribution<std::uint32_t>(1, 5)(random);
                added += count;
                Lay(id, count, std::uniform_int_distribution<int>(0, 60)(random));
            }
            // The bag keeps a random room of free slots for what comes back.
            const std::uint32_t room = std::uniform_int_distribution<std::uint32_t>(0, 2)(random);
            game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
            while (bag->GetEmptySlotCount(true) > room && Bag().AddItem(kStone, "Test", 50)) {}
            ASSERT_EQ(units(), start + added - given);
            switch (std::uniform_int_distribution<int>(0, 2)(random)) {
            case 0:
                if (Active(Share().giveButton)) {
                    given += HeldInShare();  // only the counted ids are ever laid
                    paid += Share().Reward();
                    Share().giveButton.Get()->onClick.Invoke();
                } else {
                    Share().closeButton.Get()->onClick.Invoke();
                }
                break;
            case 1:
                game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, true));
                break;
            default:
                if (Active(Share().closeButton)) Share().closeButton.Get()->onClick.Invoke();
                else game::GameManager::Instance()->Bus()->Publish(game::ReputationShopState(false, true));
                break;
            }
            Step();
            EXPECT_FALSE(Share().IsVisible());
            EXPECT_EQ(units(), start + added - given);
            EXPECT_EQ(Reputation(), reputation + paid);
            Bag().RemoveItem(kStone, 10000, false);
        }
        // Talks that end the contact leave it there; walking away four times leaves it at 30.
        std::vector<std::int32_t> forward = {0, 15, 20, 25, 30};
        if (Status() != 30) forward.push_back(Status());
        EXPECT_EQ(trail.states, forward);
        EXPECT_TRUE(Status() == 30 || Status() == 40 || Status() == 50) << Status();
    }
    EXPECT_GT(given, 0u) << "the seed gives at least one share";
    Raiders().OnRaiderStatusChanged.Remove({&trail, &StatusTrail::OnStatus});
}

}  // namespace
}  // namespace raidertest
