#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/state/SavedStateManager.h"
#include "game/core/state/StateLog.h"
#include "game/core/state/StateManagersRegistry.h"
#include "game/core/state/StateProvider.h"
#include "platform/codec/JsonRecord.h"
#include "tests/game/GameWorld.h"

namespace gametest {

struct CounterState {
    int count = 0;
    std::string note;
};
HF_RECORD(CounterState, count, note)

} // namespace gametest

HF_JSON_INSTANTIATE(gametest::CounterState);

namespace gametest {

inline std::vector<std::string>* gSteps = nullptr;
inline void Note(const std::string& what) {
    if (gSteps) gSteps->push_back(what);
}

// A saved manager: loads "counter_state", or starts at count 1.
class CounterManager : public game::SavedStateManager<CounterState> {
    HF_TYPE_BODY(CounterManager)
public:
    std::string_view SaveKey() const override { return "counter_state"; }
    const CounterState& State() const { return state_; }
    void Bump() {
        ++state_.count;
        Serialize(false);
    }

protected:
    void CreateNewState() override { state_ = {1, "fresh"}; }
    void OnStateReady() override { gametest::Note("ready:counter"); }
    void InternalInit() override { gametest::Note("init:counter"); }
};
HF_TYPE(CounterManager, "Tests.Game.CounterManager", HF_BASES(game::StateManagerBase))

// A manager with priority 1 that reads the counter during its own start.
class TutorialLikeManager : public game::StateManagerBase {
    HF_TYPE_BODY(TutorialLikeManager)
public:
    int counterSeen = -1;

protected:
    void LoadData() override { gametest::Note("inject:tutorial"); }
    void InternalInit() override {
        counterSeen = CoreManager()->GetManager<CounterManager>().State().count;
        gametest::Note("init:tutorial");
    }
};
HF_TYPE(TutorialLikeManager, "Tests.Game.TutorialLikeManager", HF_BASES(game::StateManagerBase), .priority = 1)

class BrokenManager : public game::StateManagerBase {
    HF_TYPE_BODY(BrokenManager)
protected:
    void LoadData() override { throw std::runtime_error("loader missing"); }
    void InternalInit() override { gametest::Note("init:broken"); }
};
HF_TYPE(BrokenManager, "Tests.Game.BrokenManager", HF_BASES(game::StateManagerBase))

class LastManager : public game::StateManagerBase {
    HF_TYPE_BODY(LastManager)
protected:
    void LoadData() override { gametest::Note("inject:last"); }
    void InternalInit() override { gametest::Note("init:last"); }
};
HF_TYPE(LastManager, "Tests.Game.LastManager", HF_BASES(game::StateManagerBase))

namespace {

class StateManagersRegistryTest : public PrefsWorld {
protected:
    StateManagersRegistryTest() { gSteps = &steps; }
    ~StateManagersRegistryTest() override { gSteps = nullptr; }

    std::unique_ptr<game::StateManagersRegistry> Make(std::vector<const platform::TypeInfo*> kinds) {
        game::StateManagersSettings settings;
        settings.ManagerTypes = std::move(kinds);
        settings.StateProvider = &provider;
        settings.Log = &stateLog;
        return std::make_unique<game::StateManagersRegistry>(settings, nullptr, nullptr, nullptr);
    }

    std::vector<std::string> steps;
    game::StateProvider provider;
    game::StateLog stateLog;
};

TEST_F(StateManagersRegistryTest, PriorityOrderAllInjectedBeforeAnyInit) {
    auto registry = Make({&platform::TypeOf<CounterManager>(), &platform::TypeOf<LastManager>(),
                          &platform::TypeOf<TutorialLikeManager>()});
    registry->Initialize();
    EXPECT_EQ(steps, (std::vector<std::string>{"inject:tutorial", "ready:counter", "inject:last", "init:tutorial",
                                               "init:counter", "init:last"}));
    // Started after every injection, so it saw the counter's state.
    EXPECT_EQ(registry->GetManager<TutorialLikeManager>().counterSeen, 1);
}

TEST_F(StateManagersRegistryTest, StateLoadsFromTheStoreOrStartsFresh) {
    {
        auto registry = Make({&platform::TypeOf<CounterManager>()});
        registry->Initialize();
        auto& counter = registry->GetManager<CounterManager>();
        EXPECT_EQ(counter.State().note, "fresh");
        counter.Bump();
    }
    EXPECT_EQ(game::PrefsStore::GetString("counter_state"), R"({"count":2,"note":"fresh"})");
    // Saving a state also flushes the platform store.
    EXPECT_FALSE(engine.Preferences().HasUnsavedChanges());

    auto again = Make({&platform::TypeOf<CounterManager>()});
    again->Initialize();
    EXPECT_EQ(again->GetManager<CounterManager>().State().count, 2);
}

TEST_F(StateManagersRegistryTest, UnreadableStateIsKeptAsideAndTheManagerStartsFresh) {
    game::PrefsStore::SetString("counter_state", "{not json");
    ExpectError("The state under 'counter_state' cannot be read");
    auto registry = Make({&platform::TypeOf<CounterManager>()});
    registry->Initialize();
    EXPECT_EQ(registry->GetManager<CounterManager>().State().note, "fresh");
    EXPECT_EQ(game::PrefsStore::GetString("counter_state_unreadable"), "{not json");
    EXPECT_EQ(steps, (std::vector<std::string>{"ready:counter", "init:counter"}));
}

TEST_F(StateManagersRegistryTest, FailingManagerIsLoggedAndTheOthersStart) {
    ExpectError("Tests.Game.BrokenManager failed to load: loader missing");
    auto registry = Make({&platform::TypeOf<BrokenManager>(), &platform::TypeOf<LastManager>()});
    registry->Initialize();
    EXPECT_EQ(steps, (std::vector<std::string>{"inject:last", "init:last"}));
}

TEST_F(StateManagersRegistryTest, LookupAndListingErrors) {
    auto registry = Make({&platform::TypeOf<LastManager>()});
    EXPECT_THROW(registry->GetManager<CounterManager>(), platform::KeyNotFoundError);
    EXPECT_THROW(Make({&platform::TypeOf<LastManager>(), &platform::TypeOf<LastManager>()}), platform::ArgumentError);
    EXPECT_THROW(Make({&platform::TypeOf<game::BeforeSaveEvent>()}), platform::ArgumentError);
}

} // namespace
} // namespace gametest
