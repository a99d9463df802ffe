/*
 * Checks how a settings item is picked for the running platform and app identifier, how an unknown
 * placement becomes a failed outcome, and how a cancellation reaches a running operation. The
 * fixture first fixes the two facts the selection depends on: which thread is the main one and
 * what the app's identifier is. Log text is part of the expected behaviour, so the tests count
 * messages as well as look at return values. The cancellation tests need the dispatcher to be
 * pumped by hand, since queued work does not run until then.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/engine/Engine.h"
#include "services/ads/AdvertisementsHelper.h"
#include "tests/services/ServicesTestSupport.h"

namespace services::testing {
namespace {

// A settings item whose two answers are plain comparisons. The target defaults to LinuxPlayer, so
// in these tests the identifier alone decides whether an item matches.
struct PlatformItem : IPlatformSettings {
    std::string Name;
    std::string identifier;
    platform::RuntimePlatform target = platform::RuntimePlatform::LinuxPlayer;
    bool IsIdentifier(std::string_view value) const override { return value == identifier; }
    bool IsPlatform(platform::RuntimePlatform value) const override { return value == target; }
};

class AdvertisementsHelperTest : public ServicesTest {
protected:
    // The engine member is built before this body runs, which SetInfo relies on because it stores
    // the identifier there. The thread that constructs the fixture becomes the main thread.
    AdvertisementsHelperTest() {
        platform::MainThreadDispatcher::SetMainThread();
        platform::AppInfo info;
        info.identifier = "com.hollowfield.game";
        platform::Application::SetInfo(info);
    }

    platform::Engine engine;  // the application's facts live in the engine

    // Emplace creates the item inside the list, and the returned reference points at that stored
    // item.
    static PlatformItem& Add(NamedAssetList<PlatformItem>& list, const char* name, const char* identifier) {
        auto& item = list.Emplace();
        item.Name = name;
        item.identifier = identifier;
        return item;
    }
};

TEST_F(AdvertisementsHelperTest, GetSettingsFindsTheFirstItemServingThePlatformAndIdentifier) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> items;  // (name, identifier)
        bool disableLogs;
        const char* found;  // null: none
        bool logged;
    };
    const Case cases[] = {
        {"empty list", {}, false, nullptr, true},
        {"empty list, logs off", {}, true, nullptr, false},
        {"two matches: the first", {{"first", "com.hollowfield.game"}, {"second", "com.hollowfield.game"}}, false, "first", false},
        {"identifiers are case-sensitive", {{"upper", "com.Hollowfield.game"}}, false, nullptr, true},
        {"a later item", {{"other", "com.other"}, {"ours", "com.hollowfield.game"}}, false, "ours", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a "not found" message from an earlier case would be counted again in the
        // next one.
        log.Clear();
        NamedAssetList<PlatformItem> list;
        for (auto [name, identifier] : c.items) Add(list, name, identifier);
        const PlatformItem* found = AdvertisementsHelper::GetSettings(&list, c.disableLogs, "PlatformItem");
        // Null is mapped to "" on both sides, because comparing a string with a null char pointer
        // is undefined.
        EXPECT_EQ(found ? found->Name : "", c.found ? c.found : "");
        EXPECT_EQ(CountLog("Ads[AdvertisementsHelper] Settings not found with app platform: LinuxPlayer, identifier: "
                           "com.hollowfield.game "),
                  c.logged ? 1 : 0);
    }
    // The type is spelled out because it cannot be deduced from nullptr. A null list gives null
    // and its own message, distinct from the one for a list without a match.
    EXPECT_EQ(AdvertisementsHelper::GetSettings<PlatformItem>(nullptr, false, "PlatformItem"), nullptr);
    EXPECT_EQ(CountLog("Ads[AdvertisementsHelper] settingsCollection PlatformItem can't be null"), 1);
    ExpectError("Settings not found");
    ExpectError("can't be null");
}

TEST_F(AdvertisementsHelperTest, PlacementNotFoundLogsAndFails) {
    AdPlacement placement;
    placement.Name = "Chest";
    AdRequestOutcome result = AdvertisementsHelper::PlacementNotFound(placement);
    EXPECT_FALSE(result.IsSuccess);
    EXPECT_EQ(result.Error, "Placement not found with id: Chest");
    EXPECT_EQ(result.Data, AdRequestResult("Chest", AdsResult::Failed, AdsFailedReason::Internal));
    EXPECT_EQ(CountLog("Ads[AdvertisementsHelper] Placement not found with id: Chest"), 1);
    ExpectError("Placement not found");
}

// A cancel from a worker thread runs the cancel action and then the cancelled
// state, both on the main thread.
TEST_F(AdvertisementsHelperTest, WrapCancelBringsACancelFromAWorkerThreadToTheMainThread) {
    platform::TaskCompletionSource<int> source;
    platform::CancellationTokenSource cts;
    std::vector<std::string> order;
    bool cancelOnMain = false;
    bool requested = false;
    auto task = AdvertisementsHelper::WrapCancel<int>(
        source, cts.Token(),
        [&] {
            cancelOnMain = platform::MainThreadDispatcher::IsMainThread();
            // Recording whether the source had already completed proves the order: the cancel
            // action must see the task still open, and the cancelled state comes after it.
            order.push_back(source.GetTask().IsCompleted() ? "cancel after the end" : "cancel");
        },
        [&] { requested = true; });
    // The start action has run by the time WrapCancel returns, without a pump.
    EXPECT_TRUE(requested);
    // Joining at once means Cancel has finished on the worker before the checks, so the still
    // pending task shows deferral and not a race.
    std::thread([&] { cts.Cancel(); }).join();
    EXPECT_FALSE(task.IsCompleted());  // nothing happens off the main thread
    EXPECT_TRUE(order.empty());
    platform::MainThreadDispatcher::Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(cancelOnMain);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCanceled());
}

// The start action sets the result 7 itself, so the task is complete when WrapCancel returns. The
// later cancel, even after a pump, must neither run the cancel action nor replace the result.
TEST_F(AdvertisementsHelperTest, WrapCancelAfterTheOperationEndedDoesNothing) {
    platform::TaskCompletionSource<int> source;
    platform::CancellationTokenSource cts;
    int cancels = 0;
    auto task = AdvertisementsHelper::WrapCancel<int>(source, cts.Token(), [&] { ++cancels; },
                                                      [&] { source.TrySetResult(7); });
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 7);
    cts.Cancel();
    platform::MainThreadDispatcher::Pump();
    EXPECT_EQ(cancels, 0);
}

} // namespace
} // namespace services::testing
