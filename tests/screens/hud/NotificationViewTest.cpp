// Badges: one view draws a count, one event with fixed kind numbers sets it.
#include <string>

#include "game/core/events/NotificationSetEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/widgets/Text.h"
#include "tests/framework/FrameworkWorld.h"
#include "screens/hud/BuildButton.h"
#include "screens/hud/NotificationView.h"

namespace hudtest {
namespace {

using game::NotificationType;
using game::hud::NotificationView;

// Checks what a badge paints for a count and how a published event reaches it. Repaint is first
// driven directly on a view from MakeView, then the event's kinds are pinned to their numbers. The
// last test hangs a view under a build button, so a count travels from the bus through the button
// to the view's text and active flag. That path needs the core started and the button's bus and
// child view in place before the button is switched on.
class NotificationViewTest : public frameworktest::FrameworkWorld {
protected:
    // A view on a badge object with a count text below it.
    NotificationView& MakeView(platform::GameObject* parent = nullptr) {
        platform::GameObject& badge = platform::GameObject::Create("Badge");
        if (parent) badge.GetTransform().SetParent(&parent->GetTransform(), false);
        platform::GameObject& count = platform::GameObject::Create("Count");
        count.GetTransform().SetParent(&badge.GetTransform(), false);
        auto& view = badge.AddComponent<NotificationView>();
        // The badge is the very object that carries the view, so a count of 0 switches off the
        // view's own object. Repaint must still work from there: the table goes from 0 (hidden)
        // straight to 1 (shown).
        view.badge = &badge;
        view.countText = &count.AddComponent<platform::Text>();
        return view;
    }
};

TEST_F(NotificationViewTest, RepaintShowsTheCountOrTheOverflowText) {
    // Only a value above the maximum is cut: with 99, the value 99 prints as it is and 100 becomes
    // "99+". Only exactly 0 hides the badge, so -1 stays visible, and the text is written even
    // when hidden. A maximum of 0 means no limit, so 1000 prints in full.
    const struct {
        std::int32_t maximum;
        std::int32_t value;
        bool shown;
        const char* text;
    } cases[] = {{99, 0, false, "0"},   {99, 1, true, "1"},       {99, 99, true, "99"},
                 {99, 100, true, "99+"}, {99, -1, true, "-1"},     {0, 1000, true, "1000"}};
    NotificationView& view = MakeView();
    for (const auto& c : cases) {
        view.maximum = c.maximum;
        view.Repaint(c.value);
        EXPECT_EQ(view.badge->ActiveSelf(), c.shown) << c.value;
        EXPECT_EQ(view.countText->GetText(), c.text) << c.value;
    }
}

TEST_F(NotificationViewTest, EveryBadgeKindKeepsItsNumber) {
    // The numbers are written out as literals, so inserting or reordering a kind in the enum fails
    // here instead of silently renumbering the others.
    const struct {
        NotificationType type;
        std::int32_t number;
    } kinds[] = {{NotificationType::None, 0},          {NotificationType::Shop_Hud, 3},
                 {NotificationType::CraftHud, 4},      {NotificationType::MailHud, 5},
                 {NotificationType::NotesHud, 6},      {NotificationType::QuestHud, 7},
                 {NotificationType::NewQuest, 8},      {NotificationType::CompleteQuest, 9},
                 {NotificationType::BuildingHud, 10},  {NotificationType::Furniture, 11},
                 {NotificationType::Shop_FreeBox, 12}, {NotificationType::Shop_Best, 13},
                 {NotificationType::Shop_Equipment, 14}, {NotificationType::Shop_Medicines, 15},
                 {NotificationType::Shop_Coins, 16},   {NotificationType::Shop_Build, 17},
                 {NotificationType::Shop_Transport, 18}, {NotificationType::Shop_XP, 19},
                 {NotificationType::Shop_Best_And_Ads, 20}, {NotificationType::Lootboxes, 21},
                 {NotificationType::Mail, 22},         {NotificationType::NextDayItems, 23},
                 {NotificationType::DailyQuests, 24},  {NotificationType::BattlePass, 25}};
    for (const auto& k : kinds) {
        EXPECT_EQ(static_cast<std::int32_t>(k.type), k.number);
        const game::NotificationSetEvent event(k.type, 7);
        EXPECT_EQ(event.Type, k.type);
        EXPECT_EQ(event.Value, 7);
    }
}

// The build button's badge hears only its kind; any other kind leaves it as it was.
TEST_F(NotificationViewTest, AnEventOfAKindNoViewShowsLeavesTheViewsAlone) {
    StartCore();
    platform::GameObject& buttonObject = platform::GameObject::Create("BuildButton");
    buttonObject.SetActive(false);
    auto& button = buttonObject.AddComponent<game::hud::BuildButton>();
    button.bus = &Bus();
    NotificationView& view = MakeView(&buttonObject);
    buttonObject.SetActive(true);
    Bus().Publish(game::NotificationSetEvent(NotificationType::BuildingHud, 3));
    EXPECT_EQ(view.countText->GetText(), "3") << "found among the button's children";
    // Each of these carries 0, which would hide the badge and print "0" if the button did not
    // compare kinds. The unchanged "3" is therefore proof of the filter.
    for (NotificationType other : {NotificationType::CraftHud, NotificationType::Furniture, NotificationType::Mail})
        Bus().Publish(game::NotificationSetEvent(other, 0));
    EXPECT_EQ(view.countText->GetText(), "3");
    EXPECT_TRUE(view.badge->ActiveSelf());
    Bus().Publish(game::NotificationSetEvent(NotificationType::BuildingHud, 0));
    EXPECT_FALSE(view.badge->ActiveSelf());
}

}  // namespace
}  // namespace hudtest
