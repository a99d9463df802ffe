// Reward routing: grants by item id, grants that wait for the game manager or
// for the mail (also across a scene change), and experience grants.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "tests/game/GameWorld.h"

namespace gametest {
namespace {

using game::RewardGrantEvent;
using game::RewardGrantRouter;

// Stands in for the mail and writes each delivery as id, amount and timer, so "12x3@0" is three of
// item 12 with timer 0. The tests publish grants on a bus, and the router passes them to currency,
// experience or this mail. Whatever cannot be delivered yet waits in the preference store, from
// where a later link or the manager's load event releases it.
struct MailRecorder : game::IMailBox {
    std::vector<std::string> items;
    void AddItem(std::int32_t id, std::int32_t amount, std::int32_t timer) override {
        items.push_back(std::to_string(id) + "x" + std::to_string(amount) + "@" + std::to_string(timer));
    }
};

class RewardGrantRouterTest : public PrefsWorld {
protected:
    RewardGrantRouterTest() {
        // Loads the starting balances, 0 gold and 1 reanimator, on which the expected numbers
        // below build.
        currency.Init();
        router = MakeRouter();
    }
    std::unique_ptr<RewardGrantRouter> MakeRouter() {
        // The callback reads the flag each time it is called, so changing managerExists also
        // affects a router that already exists.
        auto made = std::make_unique<RewardGrantRouter>([this] { return managerExists; });
        made->Subscribe(bus);
        // Linking is more than assignment: grants that were waiting for one of these targets are
        // applied during the call.
        made->Inject(&currency, &experience, &mail);
        return made;
    }

    bool managerExists = true;
    framework::EventManager bus;
    game::GameManagerCurrencyController currency{nullptr, nullptr};
    game::GameManagerExperienceController experience{nullptr, nullptr};
    MailRecorder mail;
    // Declared last and so destroyed first, while the bus it subscribed to and the targets it was
    // given still exist.
    std::unique_ptr<RewardGrantRouter> router;
};

TEST_F(RewardGrantRouterTest, GrantsGoToReanimatorsGoldOrMailByItemId) {
    struct Case {
        std::int32_t id;
        std::int32_t amount;
        std::int32_t gold;
        std::int32_t drones;
        std::vector<std::string> mail;
    };
    // Item 279 raises the reanimators from 1 to 3, item 3 adds gold, and another positive id goes
    // to the mail. An amount of 0 or a negative id is dropped and does not end up among the
    // waiting grants.
    const std::vector<Case> cases{
        {279, 2, 0, 3, {}}, {3, 50, 50, 1, {}}, {12, 3, 0, 1, {"12x3@0"}}, {12, 0, 0, 1, {}}, {-4, 2, 0, 1, {}},
    };
    for (const Case& c : cases) {
        game::PrefsStore::Clear();
        // Needed after clearing the store, to bring the controller back to its starting balances
        // for the next case.
        currency.Init();
        mail.items.clear();
        bus.Publish(RewardGrantEvent(c.id, c.amount, "Quest"));
        EXPECT_EQ(currency.Gold(), c.gold) << c.id;
        EXPECT_EQ(currency.ReanimatorsCount(), c.drones) << c.id;
        EXPECT_EQ(mail.items, c.mail) << c.id;
        EXPECT_TRUE(RewardGrantRouter::Pending().empty()) << c.id;
    }
}

TEST_F(RewardGrantRouterTest, GrantsBeforeTheGameManagerWaitAndApplyInOrderOnLoad) {
    managerExists = false;
    bus.Publish(RewardGrantEvent(279, 2, "DailyReward"));
    bus.Publish(RewardGrantEvent(40, 1, "BattlePass"));
    bus.Publish(RewardGrantEvent(41, 2, "BattlePass"));
    EXPECT_EQ(currency.ReanimatorsCount(), 1);
    EXPECT_EQ(RewardGrantRouter::Pending().size(), 3u);
    managerExists = true;
    // The load event releases all three grants: 1 + 2 reanimators, then the two mail items in the
    // order they were published.
    bus.Publish(game::GameManagerLoadedEvent());
    EXPECT_EQ(currency.ReanimatorsCount(), 3);
    EXPECT_EQ(mail.items, (std::vector<std::string>{"40x1@0", "41x2@0"}));
    EXPECT_TRUE(RewardGrantRouter::Pending().empty());
}

TEST_F(RewardGrantRouterTest, WaitingGrantsSurviveTheRouterOfAnUnloadedScene) {
    managerExists = false;
    bus.Publish(RewardGrantEvent(3, 70, "Quest"));
    // The old router goes before the new one is built. With the assignment alone, the new one
    // would be made first and both would be subscribed for a moment.
    router.reset();  // its scene unloads before the game manager exists
    router = MakeRouter();
    // Building the new router also links its targets, but the grant keeps waiting because there is
    // still no game manager.
    EXPECT_EQ(currency.Gold(), 0);
    managerExists = true;
    bus.Publish(game::GameManagerLoadedEvent());
    EXPECT_EQ(currency.Gold(), 70);
}

TEST_F(RewardGrantRouterTest, MailGrantsWaitForTheMailWithoutBlockingCurrency) {
    // Links the router again without a mail, so only mail items have to wait. The gold published
    // second overtakes the item published first.
    router->Inject(&currency, &experience, nullptr);
    bus.Publish(RewardGrantEvent(40, 1, "Quest"));
    bus.Publish(RewardGrantEvent(3, 5, "Quest"));
    EXPECT_EQ(currency.Gold(), 5);
    EXPECT_EQ(RewardGrantRouter::Pending(), (std::vector<game::PendingReward>{{40, 1, "Quest"}}));
    router->Inject(&currency, &experience, &mail);
    EXPECT_EQ(mail.items, (std::vector<std::string>{"40x1@0"}));
    EXPECT_TRUE(RewardGrantRouter::Pending().empty());
}

TEST_F(RewardGrantRouterTest, ExperienceGrantsApplyAtOnce) {
    // Currency and mail grants would wait in this state; experience does not depend on the game
    // manager.
    managerExists = false;
    bus.Publish(game::ExperienceGrantEvent(30));
    EXPECT_EQ(experience.Experience(), 30);
}

// Experience heard before the router knows the experience waits like the other
// grants, in the store, and applies in arrival order once it is linked, also by
// the router of a later scene or run.
TEST_F(RewardGrantRouterTest, ExperienceGrantsBeforeTheLinkWaitAndApplyInOrder) {
    router->Inject(&currency, nullptr, &mail);
    bus.Publish(game::ExperienceGrantEvent(30));
    bus.Publish(game::ExperienceGrantEvent(12));
    EXPECT_EQ(experience.Experience(), 0);
    router.reset();  // the scene ends before the link

    // Built by hand because MakeRouter would link the experience at once. This router must first
    // hear a grant while it is still unlinked.
    auto next = std::make_unique<RewardGrantRouter>([this] { return managerExists; });
    next->Subscribe(bus);
    bus.Publish(game::ExperienceGrantEvent(8));
    EXPECT_EQ(experience.Experience(), 0);
    next->Inject(&currency, &experience, &mail);
    // The two grants kept from the first router and the one heard by this one add up: 30 + 12 + 8
    // = 50.
    EXPECT_EQ(experience.Experience(), 50);
    bus.Publish(game::ExperienceGrantEvent(5));
    EXPECT_EQ(experience.Experience(), 55) << "once linked, a grant applies at once";
    next->Inject(&currency, &experience, &mail);
    EXPECT_EQ(experience.Experience(), 55) << "nothing waiting is applied twice";
}

TEST_F(RewardGrantRouterTest, UnreadableWaitingListIsSetAsideAndLogged) {
    game::PrefsStore::SetString(RewardGrantRouter::kPendingKey, "{not json");
    ExpectError("not readable");
    EXPECT_TRUE(RewardGrantRouter::Pending().empty());
    // The text is kept unchanged under a second key, so nothing saved is lost. With the list out
    // of the way, the next grant works normally.
    EXPECT_EQ(game::PrefsStore::GetString("PendingRewardGrants_Unreadable"), "{not json");
    bus.Publish(RewardGrantEvent(3, 5, "Quest"));
    EXPECT_EQ(currency.Gold(), 5);
}

// Rows no router wrote (an edited or damaged save) are set aside together and
// logged; the grants around them still apply, in order.
TEST_F(RewardGrantRouterTest, WaitingRowsOfTheWrongShapeAreSetAsideAndTheRestApply) {
    // Only the first and the last row are usable, 5 + 6 = 11 gold, and the last shows that a
    // source may be missing. The other seven have a text id, are no object, lack an amount, have a
    // number as source, or hold an amount that is no whole 32-bit number: 4294967296 is 2 to the
    // power of 32, and 1.5 has a fraction.
    const std::string rows = R"([{"id":3,"amount":5,"source":"Quest"},{"id":"x","amount":1e40},5,null,)"
                             R"({"id":3,"amount":4294967296},{"id":3},{"id":3,"amount":2,"source":7},)"
                             R"({"id":3,"amount":1.5},{"id":3,"amount":6}])";
    game::PrefsStore::SetString(RewardGrantRouter::kPendingKey, rows);
    ExpectError("7 waiting grants under PendingRewardGrants are not readable");
    // No mail is linked, which does not matter here: both usable rows are gold, so nothing is left
    // waiting.
    ASSERT_NO_THROW(router->Inject(&currency, &experience, nullptr));
    EXPECT_EQ(currency.Gold(), 11);
    EXPECT_FALSE(game::PrefsStore::HasKey(RewardGrantRouter::kPendingKey)) << "nothing waits any more";
    // Both sides are compared as parsed JSON, so spacing and key order in the saved text don't
    // matter, but the order of the rows does.
    const auto aside = nlohmann::json::parse(game::PrefsStore::GetString("PendingRewardGrants_Unreadable"));
    EXPECT_EQ(aside, nlohmann::json::parse(R"([{"id":"x","amount":1e40},5,null,{"id":3,"amount":4294967296},)"
                                           R"({"id":3},{"id":3,"amount":2,"source":7},{"id":3,"amount":1.5}])"));
}

} // namespace
} // namespace gametest
