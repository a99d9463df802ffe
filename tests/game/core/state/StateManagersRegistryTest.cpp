/*
 * Runs small managers through StateManagersRegistry to pin down its start-up order, the reading of
 * saved state and the handling of failures. Initialize() works in two passes: it loads the
 * managers by priority, then initialises those that loaded. The managers report each phase through
 * Note() into the vector behind gSteps, which the fixture points at its own steps, so a test can
 * compare the whole sequence. Configuration loaders come from the data provider in the settings,
 * and a missing one fails the load of the manager that asked for it.
 */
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
// The members are written in the order listed here. The tests compare the stored text itself,
// {"count":2,"note":"fresh"}, so renaming or reordering a member changes what they must expect.
HF_RECORD(CounterState, count, note)

} // namespace gametest

HF_JSON_INSTANTIATE(gametest::CounterState);

namespace gametest {

// The registry creates the managers from their type infos, so a global lets them report without
// being handed the test's vector. It is null while no fixture is alive, and Note() then drops the
// message.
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
        // Writes the state to the store at once; the test reads the new count there without going
        // through a save point.
        Serialize(false);
    }

protected:
    // Used when there is no stored state and also when the stored text cannot be read.
    void CreateNewState() override { state_ = {1, "fresh"}; }
    // Falls in the load pass: the order test expects it between "inject:tutorial" and
    // "inject:last".
    void OnStateReady() override { gametest::Note("ready:counter"); }
    void InternalInit() override { gametest::Note("init:counter"); }
};
HF_TYPE(CounterManager, "Tests.Game.CounterManager", HF_BASES(game::StateManagerBase))

// A manager with priority 1 that reads the counter during its own start.
class TutorialLikeManager : public game::StateManagerBase {
    HF_TYPE_BODY(TutorialLikeManager)
public:
    // A fresh counter starts at 1, so -1 can only mean that it was not read.
    int counterSeen = -1;

protected:
    void LoadData() override { gametest::Note("inject:tutorial"); }
    void InternalInit() override {
        // This works in InternalInit but not in LoadData: with priority 1 this manager loads
        // before the counter, whose state is there only once the load pass has reached it.
        counterSeen = CoreManager()->GetManager<CounterManager>().State().count;
        gametest::Note("init:tutorial");
    }
};
// Priority 1 puts the manager ahead of those that name none, even when it stands last in the list
// given to the registry.
HF_TYPE(TutorialLikeManager, "Tests.Game.TutorialLikeManager", HF_BASES(game::StateManagerBase), .priority = 1)

class BrokenManager : public game::StateManagerBase {
    HF_TYPE_BODY(BrokenManager)
protected:
    void LoadData() override { throw std::runtime_error("loader missing"); }
    // Not reached through the registry: a manager whose load threw is left out of the second pass.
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

// A configuration loader kind, and providers with and without it.
class IRecipeLoader {
public:
    virtual ~IRecipeLoader() = default;
    virtual int GetData() = 0;
};
HF_TYPE(IRecipeLoader, "Tests.Game.IRecipeLoader", HF_NO_BASES)

class RecipeProvider : public platform::Object, public framework::IDataLoaderProvider, public IRecipeLoader {
    HF_TYPE_BODY(RecipeProvider)
public:
    int GetData() override { return 42; }
};
HF_TYPE(RecipeProvider, "Tests.Game.RecipeProvider", HF_BASES(platform::Object))

class EmptyProvider : public platform::Object, public framework::IDataLoaderProvider {
    HF_TYPE_BODY(EmptyProvider)
};
HF_TYPE(EmptyProvider, "Tests.Game.EmptyProvider", HF_BASES(platform::Object))

// Reads its configuration through a loader while it is injected.
class RecipeManager : public game::StateManagerBase {
    HF_TYPE_BODY(RecipeManager)
public:
    int recipes = -1;

protected:
    // GetLoader throws if the provider is null or lacks the loader. The assignment then does not
    // happen and recipes keeps its -1.
    void LoadData() override { recipes = GetLoader<IRecipeLoader>().GetData(); }
};
HF_TYPE(RecipeManager, "Tests.Game.RecipeManager", HF_BASES(game::StateManagerBase))

namespace {

class StateManagersRegistryTest : public PrefsWorld {
protected:
    StateManagersRegistryTest() { gSteps = &steps; }
    // The vector dies with the fixture, so the global must stop pointing to it here.
    ~StateManagersRegistryTest() override { gSteps = nullptr; }

    // The registry is given pointers to the fixture's provider and log, so it must not outlive the
    // fixture. Initialize() is left to the caller, which lets a test tell errors of construction
    // from errors of loading.
    std::unique_ptr<game::StateManagersRegistry> Make(std::vector<const platform::TypeInfo*> kinds,
                                                      framework::IDataLoaderProvider* dataProvider = nullptr) {
        game::StateManagersSettings settings;
        settings.ManagerTypes = std::move(kinds);
        settings.DataProvider = dataProvider;
        settings.StateProvider = &provider;
        settings.Log = &stateLog;
        return std::make_unique<game::StateManagersRegistry>(settings, nullptr, nullptr, nullptr);
    }

    std::vector<std::string> steps;
    game::StateProvider provider;
    game::StateLog stateLog;
};

TEST_F(StateManagersRegistryTest, PriorityOrderAllInjectedBeforeAnyInit) {
    // Given as counter, last, tutorial. The priority moves the tutorial to the front, and the
    // other two keep their given order in both passes.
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
        // The inner scope destroys this registry before the next one is made, so the count of 2
        // (fresh 1 plus one Bump) can only come from the store.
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
    // `{}` and `null` are written by no save: once they read as a fresh state
    // with nothing said (a finished quest went back to started).
    for (const char* damaged : {"{not json", "{}", "null"}) {
        SCOPED_TRACE(damaged);
        // Removes the copy set aside by the row before, which would otherwise still be in the
        // store.
        game::PrefsStore::Clear();
        steps.clear();
        game::PrefsStore::SetString("counter_state", damaged);
        ExpectError("The state under 'counter_state' cannot be read");
        auto registry = Make({&platform::TypeOf<CounterManager>()});
        registry->Initialize();
        EXPECT_EQ(registry->GetManager<CounterManager>().State().note, "fresh");
        // The damaged text is kept unchanged under the key with "_Unreadable" added, so starting
        // fresh does not lose it.
        EXPECT_EQ(game::PrefsStore::GetString("counter_state_Unreadable"), damaged);
        // Unreadable text is logged as an error but is not a failed load: unlike BrokenManager,
        // this manager still reaches its init.
        EXPECT_EQ(steps, (std::vector<std::string>{"ready:counter", "init:counter"}));
    }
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
    // A kind given twice, or one that is no manager, is refused during construction, as Make()
    // does not call Initialize().
    EXPECT_THROW(Make({&platform::TypeOf<LastManager>(), &platform::TypeOf<LastManager>()}), platform::ArgumentError);
    EXPECT_THROW(Make({&platform::TypeOf<game::BeforeSaveEvent>()}), platform::ArgumentError);
}

// A manager finds its loader in the data provider the registry was given; a
// provider without that kind fails the manager's injection with an error that
// names both kinds, and the managers after it still start.
TEST_F(StateManagersRegistryTest, ManagersGetTheirLoadersFromTheDataProvider) {
    // Both providers outlive every registry made in the loop, which refers to them by pointer.
    RecipeProvider recipes;
    EmptyProvider empty;
    struct Case {
        const char* name;
        framework::IDataLoaderProvider* provider;
        int recipes;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"a provider with the loader", &recipes, 42, ""},
        {"a provider without it", &empty, -1, "EmptyProvider does not contain IRecipeLoader."},
        {"no provider", nullptr, -1, "No data provider was given, so none contains IRecipeLoader."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is searched below, so an error left by the row before could pass for this row's.
        log.Clear();
        steps.clear();
        if (!c.error.empty()) ExpectError(c.error);
        auto registry = Make({&platform::TypeOf<RecipeManager>(), &platform::TypeOf<LastManager>()}, c.provider);
        EXPECT_EQ(registry->DataProvider(), c.provider);
        registry->Initialize();
        // A manager whose load failed can still be looked up.
        EXPECT_EQ(registry->GetManager<RecipeManager>().recipes, c.recipes);
        if (!c.error.empty()) {
            EXPECT_TRUE(log.Contains("[StateManagersRegistry] Tests.Game.RecipeManager failed to load: " + c.error,
                                     platform::LogLevel::Error));
        }
        // RecipeManager notes nothing, so the sequence is the same whether it loaded or failed.
        EXPECT_EQ(steps, (std::vector<std::string>{"inject:last", "init:last"}));
    }
}

TEST(MissingLoaderError, IsThrownByGetLoaderWithTheMessageNamingBothKinds) {
    // Ask() makes the inherited GetLoader callable from the test. The probe belongs to no registry
    // and so has no provider, which gives the same message as the null row above.
    class Probe : public RecipeManager {
    public:
        void Ask() { GetLoader<IRecipeLoader>(); }
    };
    Probe probe;
    try {
        probe.Ask();
        // Without this line the test would pass when nothing is thrown.
        ADD_FAILURE() << "no error";
    } catch (const game::MissingLoaderError& error) {
        EXPECT_STREQ(error.what(), "No data provider was given, so none contains IRecipeLoader.");
    }
}

} // namespace
} // namespace gametest
