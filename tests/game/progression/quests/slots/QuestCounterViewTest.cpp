// The HUD's quest counter on the shipped home: it follows accepts through the popup, raider jobs and expiries, and shows
// the saved count again at the next start.
#include <gtest/gtest.h>

#include <string>

#include "game/progression/quests/slots/QuestCounterView.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/game/progression/quests/slots/QuestSlotsHome.h"

namespace {

using questtest::QuestSlotsHome;

class QuestCounter : public QuestSlotsHome {
protected:
    static game::QuestCounterView& Counter() { return On<game::QuestCounterView>("QuestCounter"); }
    // The number shown, "" when the badge is hidden; a hidden badge is clear.
    static std::string Shown() {
        const std::string text = Counter().counter.Get()->text;
        const float alpha = Counter().badge.Get()->color.a;
        EXPECT_EQ(alpha, text.empty() ? 0.0f : 1.0f) << "the badge shows exactly while a number does";
        return text;
    }
};

TEST_F(QuestCounter, FollowsTheRunningQuestsAndComesBackAtTheNextStart) {
    // The companion's quest chain counts its own running quests on the same badge.
    const int chain = Slots().CountActiveQuests();
    const auto shows = [chain](int ours) { return chain + ours < 1 ? std::string() : std::to_string(chain + ours); };
    EXPECT_EQ(Shown(), shows(0)) << "no slot runs in a new game";
    UseWindow();
    ASSERT_TRUE(Popup().IsShown());
    const int delivery = Popup().Index();
    Popup().agreeButton.Get()->onClick.Invoke();
    EXPECT_EQ(Shown(), shows(1)) << "the adventurer's delivery";
    const int raider = game::Quest::kAdventurerSlots;
    Slots().StartQuest(raider);
    EXPECT_EQ(Shown(), shows(2)) << "and a raider job";

    Reboot();
    EXPECT_EQ(Shown(), shows(2)) << "read back from the saved slots at start";
    Slots().ExpireSlot(delivery);
    EXPECT_EQ(Shown(), shows(1));
    Slots().ExpireSlot(raider);
    EXPECT_EQ(Shown(), shows(0));
}

} // namespace
