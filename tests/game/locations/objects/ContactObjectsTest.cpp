// The location's contacts: the raiders' level gate, the bench and the trader
// without their windows, and the raiders who only talk.
#include <gtest/gtest.h>

#include "game/locations/objects/ContactObjects.h"
#include "game/locations/objects/ContactWindows.h"
#include "game/locations/objects/CraftObject.h"
#include "game/locations/scene/TransportTrigger.h"
#include "ui/general/TriggerBase.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {

// A trigger that counts its uses.
class CountingTrigger : public game::general::TriggerBase {
    HF_TYPE_BODY(CountingTrigger)
public:
    // The player argument is ignored, so a null one is accepted too, and the use always reports
    // success.
    bool Use(game::general::Player*) override {
        ++uses;
        return true;
    }
    int uses = 0;
};
HF_TYPE(CountingTrigger, "Tests.Locations.CountingTrigger", HF_BASES(game::general::TriggerBase))

// Stands for the quest giver and the trader the contacts open.
class ContactCounter : public game::IAdventurerContact, public game::ITraderContact {
public:
    // Both interfaces call their method Load, and the arguments tell them apart: the bench reaches
    // the one without any, the trader the one with a category and a name.
    void Load() override { ++quests; }
    void Load(const std::string& categoryId, const std::string& traderName) override {
        category = categoryId;
        trader = traderName;
        ++trades;
    }
    int quests = 0;
    int trades = 0;
    std::string category;
    std::string trader;
};

namespace {

class ContactObjectsTest : public LocationWorld {};

// The required level itself is enough: with 5 required, level 4 brings one message and no
// proposal, while 5 and 6 bring a proposal and no message. The use is notified only together with
// a proposal.
TEST_F(ContactObjectsTest, RaidersProposeFromTheirRequiredLevelOn) {
    struct Case {
        std::int32_t level;
        int proposals;
        std::size_t messages;
    };
    // The raiders are never handed this object; they have to find it in the scene themselves, so
    // it is spawned before they are used.
    auto& proposal = Spawn<game::RaiderProposal>("Proposal");
    auto& raiders = Spawn<game::RaiderObject>("Raiders", {}, [](game::RaiderObject& r) { r.requiredLevel = 5; });
    EXPECT_EQ(raiders.GetGameObject().Tag(), "Bench");
    for (const Case& c : {Case{4, 0, 1}, Case{5, 1, 0}, Case{6, 1, 0}}) {
        Manager().Experience().SetLevel(c.level, false);
        // The proposal and the log live through all rows and keep growing, so each row compares
        // the increase and not the totals.
        const int proposedBefore = proposal.TimesProposed();
        const std::size_t messagesBefore = log.messages.size();
        const std::size_t usedBefore = log.used.size();
        raiders.Interact();
        EXPECT_EQ(proposal.TimesProposed() - proposedBefore, c.proposals) << "level " << c.level;
        EXPECT_EQ(log.messages.size() - messagesBefore, c.messages) << "level " << c.level;
        EXPECT_EQ(log.used.size() - usedBefore, static_cast<std::size_t>(c.proposals)) << "level " << c.level;
        EXPECT_EQ(raiders.InteractCount(), 0) << "the raiders keep no count";
    }
}

TEST_F(ContactObjectsTest, ContactsWithoutTheirWindowNameItAndNotifyNothing) {
    // Both errors are announced before the uses that cause them. The first pair of uses runs with
    // no contact served, the second pair with one.
    ExpectError("no AdventurerController");
    ExpectError("no TraderController");
    auto& bench = Spawn<game::AdventurerBench>("Bench");
    auto& trader = Spawn<game::TraderObject>("Trader", {}, [](game::TraderObject& t) {
        t.uniqueName = "Trader_1";
        t.categoryId = "food";
    });
    bench.Interact();
    trader.Interact();
    EXPECT_TRUE(log.used.empty());
    EXPECT_EQ(bench.InteractCount(), 1) << "the bench counts the use all the same";

    ContactCounter contacts;
    // Serve keeps a pointer to a local object, so both interfaces are set back to nullptr before
    // the test ends; otherwise later tests would reach a destroyed counter. The checks wait until
    // after that, which leaves no early exit in between.
    game::IAdventurerContact::Serve(&contacts);
    game::ITraderContact::Serve(&contacts);
    bench.Interact();
    trader.Interact();
    game::IAdventurerContact::Serve(nullptr);
    game::ITraderContact::Serve(nullptr);
    EXPECT_EQ(contacts.quests, 1);
    EXPECT_EQ(contacts.trades, 1);
    EXPECT_EQ(contacts.category, "food");
    EXPECT_EQ(contacts.trader, "Trader_1");
    // The log was still empty after the first round, so both entries come from the uses that found
    // their contact.
    EXPECT_EQ(log.used.size(), 2u);
}

// Unlike the raiders who propose a job, these have no level gate and do add to their interaction
// count.
TEST_F(ContactObjectsTest, TalkingRaidersShowTheirMessageAndCountTheUse) {
    auto& talk = Spawn<game::TalkRaiderObject>("TalkRaiders");
    talk.Interact();
    EXPECT_EQ(log.messages.size(), 1u);
    EXPECT_EQ(talk.InteractCount(), 1);
    EXPECT_EQ(log.used.size(), 1u);
}

// The kind is not set by the test but worked out by the front: a TransportTrigger on the same
// object turns Craft into Transport. An unavailable front shows a message, leaves its trigger
// alone and notifies no use.
TEST_F(ContactObjectsTest, AStationFrontUsesItsTriggerUnlessUnavailable) {
    struct Case {
        const char* name;
        bool available;
        bool transport;
        game::InteractableKind kind;
        int uses;
        std::size_t messages;
    };
    for (const Case& c : {Case{"workbench", true, false, game::InteractableKind::Craft, 1, 0},
                          Case{"vehicle", true, true, game::InteractableKind::Transport, 1, 0},
                          Case{"unavailable", false, false, game::InteractableKind::Craft, 0, 1}}) {
        CountingTrigger* trigger = nullptr;
        auto& front = Spawn<game::CraftObject>("Front", {}, [&](game::CraftObject& f) {
            f.available = c.available;
            // Every row asks for Interacting, so the None found on the unavailable front shows
            // that the front itself withdrew the interaction.
            f.interactionType = game::InteractionKind::Interacting;
            trigger = &f.GetGameObject().AddComponent<CountingTrigger>();
            if (c.transport) f.GetGameObject().AddComponent<game::TransportTrigger>();
        });
        EXPECT_EQ(front.GetGameObject().Tag(), "Bench") << c.name;
        EXPECT_EQ(front.ObjectKind(), c.kind) << c.name;
        EXPECT_EQ(front.interactionType == game::InteractionKind::None, !c.available) << c.name;
        const std::size_t messagesBefore = log.messages.size();
        const std::size_t usedBefore = log.used.size();
        front.Interact();
        EXPECT_EQ(trigger->uses, c.uses) << c.name;
        EXPECT_EQ(log.messages.size() - messagesBefore, c.messages) << c.name;
        EXPECT_EQ(log.used.size() - usedBefore, static_cast<std::size_t>(c.uses)) << c.name;
        // The trigger sits on the front's object and goes with it, so the pointer must not be used
        // after this. The step clears the object away before the next row spawns another.
        platform::Destroy(front.GetGameObject());
        Step();
    }
}

} // namespace
} // namespace locationstest
