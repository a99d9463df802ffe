// The bunker's blue key-card door and its card window, run headless: the
// door asks the reader for the blue card; the red card leaves the open button
// disabled and comes back with the "no card" message; a pause returns a card
// left in the reader; the blue card opens the door and is used up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/ItemWorld.h"
#include "game/locations/doors/CardAccessObject.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "screens/inventory/cardreader/CardReaderCollection.h"
#include "screens/inventory/slots/GameWindows.h"
#include "screens/inventory/slots/SlotStackMerge.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

// Runs the whole game headless in the bunker scene and acts from a callback handed to RunGame,
// which counts frames only while that scene is active. The steps hang on frame numbers: the door
// is used on frame 5 and its card window is looked up on frame 7, so the window has two frames to
// appear. PutIn moves a card from the bag into the reader, and the buttons are pressed by invoking
// their onClick. What the callback sees goes into locals captured by reference, most of which are
// judged after RunGame returns.
constexpr std::uint32_t kRedCard = 37, kBlueCard = 57;

// Keeps message texts in order of arrival, so that after a clear the front entry is the first
// message caused by the next step.
class MessagesHeard : public platform::Object {
    HF_TYPE_BODY(MessagesHeard)
public:
    std::vector<std::string> messages;
    void On(const game::MessageEvent& e) { messages.push_back(e.Message); }
};
HF_TYPE(MessagesHeard, "Tests.App.CardReaderMessagesHeard", HF_BASES(platform::Object))

// A card from the bag into the reader, the way the bag's drop does it.
void PutIn(std::uint32_t card, game::ItemCollectionBase& reader) {
    game::InventoryItemBase* held = game::InventoryManager::Current()->FindInLootCollections(card);
    // A failed ASSERT returns from this helper only. The card then stays where it was and the
    // calling step runs on with the failure recorded.
    ASSERT_NE(held, nullptr) << card;
    ASSERT_NE(held->ItemCollection, nullptr);
    // Cell 0 of the reader is the target, the same cell the tests read back through Item(0).
    game::inventory::SlotStackMerge::SwapOrMerge(*held->ItemCollection, held->ItemIndex, reader, 0, true);
}

TEST(BunkerCardReader, TheBlueCardOpensTheBlueDoorOnce) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::SceneOptions("bunker_01");
    // The last step is on frame 9 of the scene; the rest is room for frames spent before the
    // bunker becomes active.
    options.frames = 40;
    MessagesHeard heard;
    int frame = 0;
    game::CardAccessObject* door = nullptr;
    game::inventory::CardReaderCollection* reader = nullptr;
    // The starting values are ones the checks reject, so a step that never ran can't pass. For
    // example blueBefore 0 and blueAfter 9 fail, because the unsigned 0 - 1 is 4294967295, not 9.
    bool readerShown = false, openWithNone = true, openWithRed = true, openWithBlue = false;
    std::uint32_t expected = 0, redInReader = 0, redAfterReturn = 0, redAfterPause = 0, blueBefore = 0, blueAfter = 9;
    std::string noCardText;
    bool doorOpen = false, windowHiddenAfter = false, readerEmptyAfter = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "bunker_01") return;
        ++frame;
        game::InventoryManager* bag = game::InventoryManager::Current();
        if (frame == 5) {
            game::ItemWorld::Current()->EventBus()->Subscribe<game::MessageEvent>(&heard, &MessagesHeard::On);
            for (auto* candidate : platform::FindObjectsOfType<game::CardAccessObject>(false))
                if (candidate->cardId == kBlueCard) door = candidate;
            // An ASSERT inside the callback leaves only this call of it. Later frames still come,
            // so the later steps check their own pointers again.
            ASSERT_NE(door, nullptr);
            ASSERT_TRUE(bag->AddItem(kRedCard, "Test", 1));
            ASSERT_TRUE(bag->AddItem(kBlueCard, "Test", 1));
            // Both cards are in the bag before the door is used, so the window opens with the
            // right and the wrong card at hand.
            door->Interact();
        }
        if (frame == 7) {
            auto* visible = game::inventory::GameWindows::Current().VisibleCardReader();
            // The cast gives null both when no reader window is up and when the visible one is of
            // another type; either way readerShown stays false.
            reader = dynamic_cast<game::inventory::CardReaderCollection*>(visible);
            readerShown = reader != nullptr;
            ASSERT_NE(reader, nullptr);
            expected = reader->ExpectedCard();
            // Read before any card goes in, as the baseline for the two later readings of the
            // button.
            openWithNone = reader->openButton->interactable;
            PutIn(kRedCard, reader->Reader());
            const game::InventoryItemBase* in = reader->Reader().Item(0).item();
            redInReader = in && in->ID() == kRedCard ? 1 : 0;
            openWithRed = reader->openButton->interactable;
            // Cleared just before the return button is pressed, so messages from adding the cards
            // or opening the window can't end up at the front.
            heard.messages.clear();
            // Looked up while the game is running and compared after it, so the check follows the
            // current language instead of a fixed text.
            noCardText = platform::LocalizationManager::GetTranslation(
                game::inventory::CardReaderCollection::kNoCardKey);
            reader->returnButton->onClick.Invoke();
            // One red card was added, so a count of 1 here means it left the reader and was not
            // doubled on the way.
            redAfterReturn = bag->GetItemCount(kRedCard, false);
            // A card left in the reader goes back to the bag when the game pauses.
            PutIn(kRedCard, reader->Reader());
            // Pause and resume happen inside one callback and the count is read right after, so
            // the card has to come back during these calls, not on a later frame.
            platform::Engine::Current().SetPaused(true);
            platform::Engine::Current().SetPaused(false);
            redAfterPause = bag->GetItemCount(kRedCard, false);
        }
        if (frame == 9) {
            ASSERT_NE(reader, nullptr);
            // Counted while the card is still in the bag. With one blue card this is 1, and the
            // count after opening must be 0.
            blueBefore = bag->GetItemCount(kBlueCard, false);
            PutIn(kBlueCard, reader->Reader());
            openWithBlue = reader->openButton->interactable;
            // The effects are read on the next lines in the same frame, so the door, the card and
            // the window must all have changed by the time Invoke returns.
            reader->openButton->onClick.Invoke();
            blueAfter = bag->GetItemCount(kBlueCard, false);
            doorOpen = door && door->IsOpen();
            windowHiddenAfter = !reader->IsVisible();
            readerEmptyAfter = reader->Reader().Item(0).item() == nullptr;
            // Subscribed and unsubscribed with the same object and method. The listener is a local
            // of the test, declared before the run so that it outlives the subscription.
            game::ItemWorld::Current()->EventBus()->Unsubscribe<game::MessageEvent>(&heard, &MessagesHeard::On);
        }
    });
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(readerShown);
    EXPECT_EQ(expected, kBlueCard);
    EXPECT_FALSE(openWithNone);
    EXPECT_EQ(redInReader, 1u);
    EXPECT_FALSE(openWithRed) << "another card keeps the door shut";
    EXPECT_EQ(redAfterReturn, 1u);
    EXPECT_EQ(redAfterPause, 1u);
    // Must be an ASSERT: front() on an empty vector is undefined.
    ASSERT_FALSE(heard.messages.empty());
    EXPECT_FALSE(noCardText.empty());
    EXPECT_EQ(heard.messages.front(), noCardText);
    EXPECT_TRUE(openWithBlue);
    EXPECT_EQ(blueAfter, blueBefore - 1) << "the card is used up";
    EXPECT_TRUE(doorOpen);
    EXPECT_TRUE(windowHiddenAfter);
    EXPECT_TRUE(readerEmptyAfter);
    // Only errors fail the test; warnings pass.
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.message;
}

}  // namespace

namespace {

// The door goes while its card window is open: the blue card opens nothing
// and stays in the reader for the player to take back.
TEST(BunkerCardReader, ADoorGoneOpensNothingAndTheCardStays) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;

    hollowfield::AppOptions options = apptest::SceneOptions("bunker_01");
    options.frames = 30;
    int frame = 0;
    game::inventory::CardReaderCollection* reader = nullptr;
    bool openable = true, stays = false, backInBag = false;
    const int code = hollowfield::RunGame(options, data.Path(), [&] {
        if (platform::SceneManager::GetActiveScene().name != "bunker_01") return;
        ++frame;
        game::InventoryManager* bag = game::InventoryManager::Current();
        if (frame == 5) {
            ASSERT_TRUE(bag->AddItem(kBlueCard, "Test", 1));
            for (auto* door : platform::FindObjectsOfType<game::CardAccessObject>(false))
                if (door->cardId == kBlueCard) {
                    // The order matters: the door has to ask for its window first and be destroyed
                    // after, or there would be no reader to test.
                    door->Interact();
                    platform::Destroy(door->GetGameObject());
                }
        }
        if (frame == 7) {
            reader = dynamic_cast<game::inventory::CardReaderCollection*>(
                game::inventory::GameWindows::Current().VisibleCardReader());
            ASSERT_NE(reader, nullptr);
            PutIn(kBlueCard, reader->Reader());
            openable = reader->openButton->interactable;
            // Invoke calls the listeners directly, whatever the button's interactable flag says,
            // so this tests that the click handler itself refuses and not just that the button is
            // greyed out.
            reader->openButton->onClick.Invoke();
            const game::InventoryItemBase* in = reader->Reader().Item(0).item();
            // Read between the two clicks: after the open click, to show the card was not used up,
            // and before the return click, which takes it out.
            stays = in && in->ID() == kBlueCard;
            reader->returnButton->onClick.Invoke();
            // The return button has to work without the door as well; exactly one blue card in the
            // bag means none was lost or doubled.
            backInBag = bag->GetItemCount(kBlueCard, false) == 1;
        }
    });
    ASSERT_EQ(code, 0);
    EXPECT_FALSE(openable);
    EXPECT_TRUE(stays);
    EXPECT_TRUE(backInBag);
}

}  // namespace
