// The notice list: the cap and the row it pushes out, the timings of a row by
// its duration, rows without a title, timers switched off, and the items
// model's notices reaching the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/engine/Transform.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/ui/UiTestWorld.h"
#include "tests/screens/inventory/InventoryUiFixture.h"
#include "screens/inventory/dialogs/NoticeMessageUI.h"
#include "screens/inventory/dialogs/NoticeUI.h"

namespace inventoryuitest {
namespace {

using game::NoticeDuration;
using game::inventory::NoticeMessageUI;
using game::inventory::NoticeUI;

// Builds a small notice list by hand, drives it frame by frame and reads back the texts, scales
// and flags of its rows. The rows come from a pool, so a row can be gone from Messages() and still
// be active while its hide clip plays. The constructor wires the list before switching it on and
// hands it to the manager; the tests then add notices directly or let the items model raise one.
// Step moves the time on in frames of 1/30 s.
class NoticesTest : public InventoryUiFixture {
protected:
    NoticesTest() : hideClip("NoticeHide", 0.5f, false) {
        platform::RectTransform& rowRect = MakeRect("NoticeRow", {0, 0}, {400, 40});
        GameObject& row = rowRect.GetGameObject();
        auto& template_ = row.AddComponent<NoticeMessageUI>();
        template_.title = &MakeLabel("Title", &row.GetTransform());
        template_.message = &MakeLabel("Message", &row.GetTransform());
        template_.hideAnimation = &hideClip;
        // The template is only a pattern for the rows, so it is switched off and does not show as
        // a notice itself.
        row.SetActive(false);
        platform::RectTransform& listRect = MakeRect("Notices", {960, 900}, {400, 300});
        // The object is inactive while the component is added and wired, so the list already has
        // its template and container when it is switched on.
        listRect.GetGameObject().SetActive(false);
        list = &listRect.GetGameObject().AddComponent<NoticeUI>();
        list->noticeRowTemplate = &template_;
        list->container = &listRect;
        listRect.GetGameObject().SetActive(true);
        manager->noticeList = list;
        Step();
    }

    platform::AnimationClip hideClip;
    NoticeUI* list = nullptr;
};

TEST_F(NoticesTest, TheFiftyFirstNoticeHidesTheOldestRowWhichReturnsToThePoolAfterItsHideClip) {
    // Notices 0 to 50 are 51 rows against a cap of 50, so only notice 0 has to go. Long notices
    // last 6 s, far more than the 20 frames stepped below, so no row fades by its own timer here.
    for (int i = 0; i < 51; ++i) list->AddMessage("Notice " + std::to_string(i), NoticeDuration::Long);
    std::vector<NoticeMessageUI*> rows = list->Messages();
    ASSERT_EQ(rows.size(), 50u);
    EXPECT_EQ(rows.front()->message.Get()->GetText(), "Notice 1");
    EXPECT_EQ(rows.back()->message.Get()->GetText(), "Notice 50");
    // Messages() ends with the newest row, while in the container that same row is the first
    // child.
    EXPECT_EQ(list->container.Get()->GetTransform().Children().front(), &rows.back()->GetTransform())
        << "the newest row is on top";
    NoticeMessageUI* pushedOut = nullptr;
    // The pushed-out row has left Messages() already, so it is looked up among the pool's active
    // objects, where it stays until its clip ends.
    for (NoticeMessageUI* row : list->Pool()->ActiveObjects())
        if (row->message.Get()->GetText() == "Notice 0") pushedOut = row;
    ASSERT_NE(pushedOut, nullptr) << "still shown while its hide clip plays";
    EXPECT_TRUE(pushedOut->hiding);
    Step(10);
    EXPECT_TRUE(pushedOut->GetGameObject().ActiveSelf()) << "0.33 s of a 0.5 s clip";
    // Both steps together make 20 frames, about 0.67 s, which is past the end of the clip.
    Step(10);
    EXPECT_FALSE(pushedOut->GetGameObject().ActiveSelf()) << "back in the pool";
    EXPECT_FALSE(pushedOut->hiding) << "reset for its next notice";
    EXPECT_EQ(list->Pool()->ActiveObjects().size(), 50u);
}

TEST_F(NoticesTest, ANoticeGrowsForHalfItsDurationShrinksForTheOtherHalfAndFadesAfterIt) {
    struct Case {
        NoticeDuration duration;
        int halfFrames;  // frames of 1/30 s in half the duration
    };
    for (const Case c : {Case{NoticeDuration::Short, 30}, Case{NoticeDuration::Long, 90}}) {
        SCOPED_TRACE(static_cast<int>(c.duration));
        list->AddMessage("Hello", c.duration);
        NoticeMessageUI* row = list->Messages().back();
        platform::Transform& label = row->message.Get()->GetTransform();
        // The enum's value is the duration in seconds: 2 for Short and 6 for Long, twice the 30
        // and 90 frames of the cases.
        EXPECT_EQ(row->remaining, static_cast<float>(c.duration));
        // This goes one frame past the middle, 31 frames for Short and 91 for Long; the tolerance
        // of 0.02 allows for the small overshoot.
        Step(c.halfFrames + 1);
        EXPECT_NEAR(label.LocalScale().x, 1.3f, 0.02f) << "grown at half time";
        EXPECT_FALSE(row->hiding);
        Step(c.halfFrames + 1);
        EXPECT_NEAR(label.LocalScale().x, 1.0f, 0.02f) << "back at full time";
        Step(2);
        EXPECT_TRUE(row->hiding) << "faded after its duration";
        // A row pushed out by the cap leaves the list at once, but one whose time has run out
        // keeps its place.
        EXPECT_EQ(list->Messages().back(), row) << "a faded row stays listed";
    }
}

TEST_F(NoticesTest, ANoticeWithoutTitleShowsNoTitleAndWithoutTimersRowsNeverFade) {
    list->AddMessage("Notice_Title", "Body {0}", NoticeDuration::Short, {"7"});
    NoticeMessageUI* titled = list->Messages().back();
    EXPECT_TRUE(titled->title.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(titled->title.Get()->GetText(), "Notice_Title");
    EXPECT_EQ(titled->message.Get()->GetText(), "Body 7");
    list->AddMessage("Plain", NoticeDuration::Short);
    EXPECT_FALSE(list->Messages().back()->title.Get()->GetGameObject().ActiveSelf());

    // No frame has passed since the two rows were added, so both still have their full 2 s. The
    // 200 frames are about 6.7 s and would fade them if the timers ran.
    list->updateTimers = false;
    Step(200);
    for (NoticeMessageUI* row : list->Messages()) EXPECT_FALSE(row->hiding);
    list->AddMessage("", NoticeDuration::Short);
    EXPECT_EQ(list->Messages().size(), 2u) << "a notice without text shows nothing";
}

TEST_F(NoticesTest, TheItemsModelsNoticesReachTheListInTheirColour) {
    int heard = 0;
    platform::Connection connection =
        list->OnNewMessage.Connect([&](const game::InventoryNoticeMessage&, const std::vector<std::string>&) { ++heard; });
    parts.world.langDatabase.pointsAlert.Show({});
    ASSERT_EQ(list->Messages().size(), 1u);
    NoticeMessageUI* row = list->Messages().back();
    EXPECT_EQ(row->message.Get()->GetText(), "Not enough research points");
    EXPECT_FLOAT_EQ(row->message.Get()->GetColor().g, 0.5294118f);
    EXPECT_EQ(row->remaining, 2.0f) << "a short notice";
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace inventoryuitest
