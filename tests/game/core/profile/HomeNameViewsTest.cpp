// The player's name on the shipped home: the name tag shows the name and
// follows its changes, a tap on it opens the name popup, and the popup's edit
// button starts the editing.
#include <gtest/gtest.h>

#include "framework/controllers/ControllersManager.h"
#include "game/GameBootstrap.h"
#include "game/core/profile/NameChangeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/popups/NameChangeView.h"
#include "screens/hud/popups/PlayerNameButton.h"
#include "screens/hud/popups/PlayerNameClickArea.h"
#include "screens/hud/popups/PlayerNameLabel.h"
#include "tests/game/ShippedHome.h"

namespace nametest {
namespace {

// Returns null for several matches as well as for none, so one null check in the test covers both
// a missing and a duplicated component.
template <class T>
T* Only() {
    auto found = platform::FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
}

class HomeNameViewsTest : public gametest::ShippedHome {};

TEST_F(HomeNameViewsTest, TheNameTagShowsTheNameOpensThePopupAndItsButtonStartsEditing) {
    auto* tag = Only<game::hud::PlayerNameLabel>();
    auto* area = Only<game::hud::PlayerNameClickArea>();
    auto* edit = Only<game::hud::PlayerNameButton>();
    auto* popup = Only<game::hud::NameChangeView>();
    auto* names = game::GameBootstrap::Instance()->GetControllersManager()->Get<game::NameChangeController>();
    // The order matters: && stops at the first null, so the label and button references are read
    // after their owners are known to exist.
    ASSERT_TRUE(tag && area && edit && popup && names && tag->label.Get() && edit->button.Get());
    // Keeps the next comparison from passing on two empty texts.
    EXPECT_FALSE(names->GetName().empty());
    EXPECT_EQ(tag->label->GetText(), names->GetName());

    EXPECT_FALSE(popup->IsActive());
    platform::PointerEventData tap;
    // Calls the handler directly with a default event, so no pointer position or hit test is
    // involved.
    area->OnPointerClick(tap);
    EXPECT_TRUE(popup->IsActive()) << "the tap opens the name popup";

    platform::GameObject* hidden = popup->hiddenWhileEditing.Get();
    ASSERT_NE(hidden, nullptr);
    // Must be active beforehand, or the inactive state after the submit would prove nothing about
    // the button.
    EXPECT_TRUE(hidden->ActiveSelf());
    platform::BaseEventData submit;
    edit->button->OnSubmit(submit);
    EXPECT_FALSE(hidden->ActiveSelf()) << "the edit button starts the editing";

    ASSERT_TRUE(names->CanChangeName()) << "a new save may name its player at once";
    // Goes straight to the controller, not through the popup's field. No frame is stepped before
    // the checks, so the tag has to follow at once.
    names->TryChangeName("Wanderer_7");
    EXPECT_EQ(names->GetName(), "Wanderer_7");
    EXPECT_EQ(tag->label->GetText(), "Wanderer_7");
}

} // namespace
} // namespace nametest
