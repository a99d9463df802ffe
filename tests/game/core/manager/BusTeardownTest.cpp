// Subscribers that leave the game's bus when they are destroyed or re-attached
// hold the bus weakly: at quit the object owning the bus may be destroyed
// first, and leaving a bus that is gone does nothing.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/GameBootstrap.h"
#include "game/core/events/RewardEvents.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerMapController.h"
#include "game/core/manager/RewardGrantRouter.h"
#include "game/core/state/BeforeSaveHandler.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/collections/PrefsCollectionSaver.h"
#include "platform/runtime/WeakRef.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace gametest {
namespace {

using Bus = framework::EventManager;

TEST(BusTeardown, AHandleToTheBusIsEmptyOnceTheBusIsGone) {
    auto bus = std::make_unique<Bus>();
    platform::WeakRef<Bus> handle(bus.get());
    EXPECT_EQ(handle.Get(), bus.get());
    bus.reset();
    EXPECT_EQ(handle.Get(), nullptr);
}

// Each case subscribes one kind of subscriber to `bus`, lets the test destroy
// the bus, then leaves it (destroyed, unsubscribed or moved to `next`) and
// reports whether it follows `next` afterwards.
struct Case {
    std::string name;
    std::function<bool(std::unique_ptr<Bus>& bus, Bus& next)> run;
};

const std::vector<Case> kCases = {
    {"map section destroyed",
     [](std::unique_ptr<Bus>& bus, Bus&) {
         auto section = std::make_unique<game::GameManagerMapController>(nullptr, bus.get());
         section->Init();
         bus.reset();
         section.reset();
         return true;
     }},
    {"reward router unsubscribed",
     [](std::unique_ptr<Bus>& bus, Bus& next) {
         game::RewardGrantRouter router([] { return false; });
         router.Subscribe(*bus);
         bus.reset();
         router.Unsubscribe();
         router.Subscribe(next);
         return next.IsSubscribed<game::RewardGrantEvent>(&router, &game::RewardGrantRouter::OnRewardGrant);
     }},
    {"save handler unsubscribed",
     [](std::unique_ptr<Bus>& bus, Bus& next) {
         platform::Object owner;
         game::BeforeSaveHandler handler(owner, [] {});
         handler.Subscribe(*bus);
         bus.reset();
         EXPECT_FALSE(handler.IsSubscribed()) << "a bus that is gone delivers nothing";
         handler.Unsubscribe();
         handler.Subscribe(next);
         return handler.IsSubscribed() && next.SubscriberCount<game::BeforeSaveEvent>() == 1;
     }},
    {"collection saver moved to another bus",
     [](std::unique_ptr<Bus>& bus, Bus& next) {
         game::ItemCollectionBase collection;
         game::PrefsCollectionSaver saver(collection, bus.get());
         bus.reset();
         EXPECT_FALSE(saver.Attached());
         saver.Attach(&next);
         return saver.Attached() && next.SubscriberCount<game::BeforeSaveEvent>() == 1;
     }},
};

class SubscriberOutlivesTheBus : public ::testing::TestWithParam<Case> {};

TEST_P(SubscriberOutlivesTheBus, LeavingTheDestroyedBusDoesNothing) {
    auto bus = std::make_unique<Bus>();
    Bus next;
    EXPECT_TRUE(GetParam().run(bus, next));
}

INSTANTIATE_TEST_SUITE_P(Subscribers, SubscriberOutlivesTheBus, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& testCase) {
                             std::string name;
                             for (char c : testCase.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The shipped boot scene, quit as the executable quits: the composition root
// (which owns the bus) goes in the same teardown as the game manager.
TEST(BusTeardown, TheBootedGameQuitsCleanly) {
    platform::testing::TemporaryFolder data;
    BootedGame run(data.Path());
    ASSERT_TRUE(run.StartUp(true));
    ASSERT_NE(game::GameManager::Instance(), nullptr);
    run.Engine().Quit();
    EXPECT_EQ(game::GameManager::Instance(), nullptr);
    EXPECT_EQ(game::GameBootstrap::Instance(), nullptr);
    ExpectNoErrors(run.log);
}

}  // namespace
}  // namespace gametest
