/*
 * Checks asynchronous loads, which finish when the database is pumped and not on another thread's
 * schedule. LoadAsync returns a handle, and CompletePending finishes the requests made in an
 * earlier frame and runs their callbacks. The fixture plays the engine by supplying a frame
 * counter and advancing it before each pump. Without a counter, the first pump after the request
 * completes it.
 */
#include "platform/assets/ResourceRequest.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/TextAsset.h"
#include "tests/platform/assets/AssetFixture.h"

namespace platform {
namespace {

// The engine's frame: the counter goes up in phase T, and CompletePending runs
// in phase D of the same frame.
class ResourceRequestTest : public ::testing::Test {
protected:
    ResourceRequestTest() { tree.Write("content/resources/Configs/zones.txt", "three"); }
    ~ResourceRequestTest() override { log.ExpectNoErrors(); }

    // The counter has to go up before the pump; the other way round, requests from the previous
    // frame would still look new and stay pending.
    void Frame() {
        ++frame;
        database.CompletePending();
    }

    testing::TemporaryTree tree;
    testing::LogCapture log;
    // Declared before the database, whose clock function reads it.
    int frame = 1;
    AssetDatabase database{{tree.Root() / "content", {}, [this] { return frame; }}};
};

TEST_F(ResourceRequestTest, NotDoneInTheRequestFrameDoneInTheNext) {
    ResourceRequest request = database.LoadAsync<TextAsset>("Configs/zones");
    // Phase D of the request frame itself: still pending.
    database.CompletePending();
    EXPECT_FALSE(request.IsDone());
    // Progress is 0 while pending and 1 when done.
    EXPECT_EQ(request.Progress(), 0.0f);
    EXPECT_EQ(request.GetAsset(), nullptr);
    Frame();
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(request.Progress(), 1.0f);
    // An asynchronous load ends with the same shared object as a direct one.
    EXPECT_EQ(request.Get<TextAsset>(), database.Load<TextAsset>("Configs/zones"));
    EXPECT_EQ(database.PendingCount(), 0u);
}

TEST_F(ResourceRequestTest, RequestAfterTheDispatchPhaseCompletesNextFrame) {
    database.CompletePending();  // this frame's phase D has run
    ResourceRequest request = database.LoadAsync<TextAsset>("Configs/zones");
    // Requested in frame 1 after its pump, and done in frame 2: a late request does not wait an
    // extra frame.
    Frame();
    EXPECT_TRUE(request.IsDone());
}

TEST_F(ResourceRequestTest, CallbacksRunOnCompletionAndCopiesShareTheState) {
    ResourceRequest request = database.LoadAsync<TextAsset>("Configs/zones");
    // Copies are handles to one request, so completing it is visible through both.
    ResourceRequest copy = request;
    int calls = 0;
    ResourceRequest chained;
    request.OnCompleted([&](const ResourceRequest& done) {
        ++calls;
        EXPECT_NE(done.GetAsset(), nullptr);
        // Requested during completion: waits for the following frame.
        chained = database.LoadAsync<TextAsset>("Configs/zones");
    });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(copy.IsDone());
    // Requested during the pump of frame 2, so it has to wait for frame 3. Finishing it in the
    // same pump would let a callback that requests again loop forever.
    EXPECT_FALSE(chained.IsDone());
    Frame();
    EXPECT_TRUE(chained.IsDone());
    // Added after completion: runs at once.
    request.OnCompleted([&](const ResourceRequest&) { ++calls; });
    // One call from completion and one made inside OnCompleted itself. The first callback did not
    // run again in the second frame.
    EXPECT_EQ(calls, 2);
}

TEST_F(ResourceRequestTest, MissingAssetCompletesWithNull) {
    // The file exists but is text, so asking for a Sprite finds nothing. The request still
    // completes, so code waiting on it does not hang.
    ResourceRequest request = database.LoadAsync<Sprite>("Configs/zones");
    Frame();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.GetAsset(), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ResourceRequestTest, ThrowingCallbackIsLoggedAndOthersRun) {
    ResourceRequest request = database.LoadAsync<TextAsset>("Configs/zones");
    bool secondRan = false;
    // Registered first, so the second callback runs only if the exception is caught for each
    // callback separately.
    request.OnCompleted([](const ResourceRequest&) { throw std::runtime_error("callback broke"); });
    request.OnCompleted([&](const ResourceRequest&) { secondRan = true; });
    Frame();
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Sink().Contains("callback broke", LogLevel::Exception));
    log.Sink().Clear();
}

TEST(ResourceRequestWithoutClockTest, CompletesAtTheFirstPumpAfterTheRequest) {
    testing::TemporaryTree tree;
    tree.Write("content/resources/a.txt", "a");
    // The last option, the frame clock, is empty here, so there is no frame number to hold the
    // request back.
    AssetDatabase database({tree.Root() / "content", {}, {}});
    ResourceRequest request = database.LoadAsync<TextAsset>("a");
    EXPECT_FALSE(request.IsDone());
    database.CompletePending();
    EXPECT_TRUE(request.IsDone());
    EXPECT_NE(request.GetAsset(), nullptr);
}

TEST(ResourceRequestDefaultTest, AnEmptyRequestIsDone) {
    // Tied to no database, so no pump could ever finish it; reporting done keeps a wait on it from
    // lasting forever.
    ResourceRequest request;
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.GetAsset(), nullptr);
}

} // namespace
} // namespace platform
