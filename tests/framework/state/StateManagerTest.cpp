/*
 * Drives the state manager with models that hold saved data and checks what is injected into them
 * and what reaches the preferences. Adding a model while a manager exists loads its data types
 * from the store, and saving reads them back through Data and writes each under its type's key.
 * Models of one data type share that key, so the last one written wins, and several tests use this
 * to tell who was saved. The later tests cover failures and the timed auto-save, which needs a
 * routine runner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "framework/models/RoutineRunner.h"
#include "framework/state/AutoSaveModel.h"
#include "framework/state/IDataHandler.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "platform/codec/Json.h"
#include "platform/engine/ObjectApi.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

using framework::IDataHandler;
namespace Prefs = platform::PlayerPrefs;

const std::string kWalletKey = "Tests.Framework.Saved.WalletData";
const std::string kBackpackKey = "Tests.Framework.Saved.Backpack";

// A plain model with two data types; it notes what it is given.
class PackModel : public NotedModel, public IDataHandler<WalletData>, public IDataHandler<Backpack> {
    HF_TYPE_BODY(PackModel)
public:
    // The tag argument carries no value; it picks the overload. A model with several data types
    // needs it, because C++ cannot overload on the return type alone.
    const WalletData& Data(framework::DataTag<WalletData>) const override { return wallet; }
    // The note is made before the move, as the value moved from could no longer be relied on. The
    // coins in the note show which stored text or default arrived.
    void InjectData(WalletData data) override {
        Note(name + ".InjectData(wallet " + std::to_string(data.coins) + ")");
        wallet = std::move(data);
    }
    const Backpack& Data(framework::DataTag<Backpack>) const override { return backpack; }
    void InjectData(Backpack data) override {
        // Notes the number of entries, so a default backpack reads as 0.
        Note(name + ".InjectData(backpack " + std::to_string(data.size()) + ")");
        backpack = std::move(data);
    }
    void StateUpdated() override { Note(name + ".StateUpdated"); }

    WalletData wallet;
    Backpack backpack;
};
HF_TYPE(PackModel, "Tests.Framework.PackModel", HF_BASES(NotedModel))

// A model with one data type, as a scene component.
class WalletLamp : public LampModel, public IDataHandler<WalletData> {
    HF_TYPE_BODY(WalletLamp)
public:
    const WalletData& Data(framework::DataTag<WalletData>) const override { return wallet; }
    void InjectData(WalletData data) override { wallet = std::move(data); }
    WalletData wallet;
};
HF_TYPE(WalletLamp, "Tests.Framework.WalletLamp", HF_BASES(LampModel))

// A wallet model whose save fails on demand.
class FragileWallet : public NotedModel, public IDataHandler<WalletData> {
    HF_TYPE_BODY(FragileWallet)
public:
    // Saving reads a model's data through here, so a throw stands for a model that cannot be
    // saved. Loading goes through InjectData and is not affected by the flag.
    const WalletData& Data(framework::DataTag<WalletData>) const override {
        if (fail) throw platform::InvalidOperationError("wallet is locked");
        return wallet;
    }
    void InjectData(WalletData data) override { wallet = std::move(data); }
    WalletData wallet;
    bool fail = false;
};
HF_TYPE(FragileWallet, "Tests.Framework.FragileWallet", HF_BASES(NotedModel))

// Provides nothing, for the "cannot" paths.
class RefusingSerializer : public framework::ISerializer {
public:
    // This refusal is what the manager reports on. The null result and the empty body below do no
    // work of their own.
    bool CanProvide(const platform::TypeInfo&) const override { return false; }
    std::shared_ptr<void> Deserialize(const framework::SavedDataType&) override { return nullptr; }
    void Serialize(const void*, const framework::SavedDataType&) override {}
};

class StateManagerTest : public FrameworkWorld {
protected:
    // Both data types are put in the registry here, before a test creates a manager that is given
    // it.
    StateManagerTest() {
        StartCore();
        types->Add<WalletData>();
        types->Add<Backpack>();
    }

    // Creating the manager is left to the test, because models added before it and after it are
    // treated differently. The core owns the manager, and the reference stays good until another
    // one is set.
    framework::StateManager& CreateStateManager(std::unique_ptr<framework::ISerializer> serializer =
                                                    std::make_unique<framework::PreferencesJsonSerializer>()) {
        core->SetStateManager(std::make_unique<framework::StateManager>(Models(), std::move(serializer), types));
        return *core->GetStateManager();
    }

    // Adds a model that the collection owns and returns a reference to it. The name is set first
    // because adding may load the data at once, and the notes made then begin with the name. The
    // reference is taken before ownership moves away.
    template <class T>
    T& Register(const std::string& modelName) {
        auto model = std::make_unique<T>();
        model->name = modelName;
        T& added = *model;
        Models().AddModel(std::unique_ptr<framework::Model>(std::move(model)));
        return added;
    }

    std::shared_ptr<framework::SavedDataTypes> types = std::make_shared<framework::SavedDataTypes>();
};

TEST_F(StateManagerTest, EachDataTypeIsLoadedAndSavedUnderItsOwnKey) {
    // The store is filled before the model is registered, since registering is what loads it. The
    // wallet is injected first and the backpack second, and both notes are expected in that order.
    Prefs::SetString(kWalletKey, R"({"coins":42,"owner":"Ada"})");
    Prefs::SetString(kBackpackKey, R"([{"id":3,"count":2}])");
    auto& stateManager = CreateStateManager();
    auto& pack = Register<PackModel>("pack");
    EXPECT_EQ(record.With("pack.InjectData"), (Calls{"pack.InjectData(wallet 42)", "pack.InjectData(backpack 1)"}));
    EXPECT_EQ(pack.wallet.owner, "Ada");

    // Changes in memory reach the store through the Serialize call. Both keys are rewritten: the
    // coins go from 42 to 7 with the owner kept, and the list grows to two entries.
    pack.wallet.coins = 7;
    pack.backpack.push_back({9, 1});
    stateManager.Serialize(pack);
    EXPECT_EQ(Prefs::GetString(kWalletKey), R"({"coins":7,"owner":"Ada"})");
    EXPECT_EQ(Prefs::GetString(kBackpackKey), R"([{"id":3,"count":2},{"id":9,"count":1}])");
}

// The early model is loaded when the manager is created and the late one when it is added. Both
// get their data, but StateUpdated goes to the early one alone. The plain model holds no saved
// data and appears in neither list.
TEST_F(StateManagerTest, OnlyModelsRegisteredBeforeItAreToldStateUpdated) {
    Register<PackModel>("early");
    Register<NotedModel>("plain");
    CreateStateManager();
    Register<PackModel>("late");
    EXPECT_EQ(record.With("StateUpdated"), (Calls{"early.StateUpdated"}));
    // Both were loaded: absent texts give a default wallet (5 coins) and an empty backpack.
    EXPECT_EQ(record.With("InjectData"),
              (Calls{"early.InjectData(wallet 5)", "early.InjectData(backpack 0)", "late.InjectData(wallet 5)",
                     "late.InjectData(backpack 0)"}));
}

TEST_F(StateManagerTest, OnSerializedFollowsEachWrite) {
    auto& stateManager = CreateStateManager();
    auto& pack = Register<PackModel>("pack");
    std::vector<std::string> seen;
    // The listener reads the preferences from inside the notification, so a notification sent
    // ahead of the write would show up as an empty text.
    auto listening = stateManager.OnSerialized.Connect([&](const void*, const framework::SavedDataType& type) {
        // The text is in the store by the time the notification runs.
        seen.push_back(std::string(type.Type().shortName) + ":" + Prefs::GetString(std::string(type.Type().fullName)));
    });
    stateManager.Serialize(pack);
    EXPECT_EQ(seen, (std::vector<std::string>{R"(WalletData:{"coins":5,"owner":""})", "Backpack:[]"}));
}

TEST_F(StateManagerTest, ASceneModelThatLeftIsStillSavedWithItsLastData) {
    auto& stateManager = CreateStateManager();
    platform::GameObject& go = platform::GameObject::Create("Lamp");
    auto& lamp = go.AddComponent<WalletLamp>();
    lamp.wallet.coins = 99;
    // The object goes at once and takes the component with it, so lamp must not be used from here
    // on. What is saved later comes from the data the manager kept.
    platform::DestroyImmediate(go);
    // Emptying the store proves that the text found below was written by SaveAll and not earlier.
    Prefs::DeleteAll();

    EXPECT_TRUE(stateManager.SaveAll());
    EXPECT_EQ(Prefs::GetString(kWalletKey), R"({"coins":99,"owner":""})");
}

// Scene models of one data type that come and go (a scene loaded again and
// again) leave one copy behind, the newest, which SaveAll writes last as before;
// live models stay listed.
TEST_F(StateManagerTest, OnlyTheNewestCopyOfADepartedDataTypeIsKept) {
    auto& stateManager = CreateStateManager();
    Register<PackModel>("pack");
    for (int coins : {1, 2, 3}) {
        platform::GameObject& go = platform::GameObject::Create("Lamp");
        // The coins differ in each round, so the saved number tells which lamp's copy was kept.
        go.AddComponent<WalletLamp>().wallet.coins = coins;
        platform::DestroyImmediate(go);
    }
    // The count is of models and kept copies, not of data types: the pack holds two types and
    // counts once.
    EXPECT_EQ(stateManager.SerializableCount(), 2u) << "the pack and the newest lamp's copy";
    Prefs::DeleteAll();
    EXPECT_TRUE(stateManager.SaveAll());
    // The pack's wallet with 5 coins goes to the same key. Reading 3 shows that the copy was
    // written after it, and that it is the third lamp's.
    EXPECT_EQ(Prefs::GetString(kWalletKey), R"({"coins":3,"owner":""})");
    EXPECT_EQ(Prefs::GetString(kBackpackKey), "[]");
}

TEST_F(StateManagerTest, AModelAnnouncedTwiceIsLoadedAndSavedTwice) {
    auto& stateManager = CreateStateManager();
    auto& pack = Register<PackModel>("pack");
    // Passes the same model by reference, so the collection hears of it a second time without a
    // second object being made.
    Models().AddModel(pack);
    EXPECT_EQ(record.With("InjectData(wallet").size(), 2u);
    EXPECT_EQ(stateManager.SerializableCount(), 2u);

    int writes = 0;
    auto counting = stateManager.OnSerialized.Connect([&](const void*, const framework::SavedDataType&) { ++writes; });
    stateManager.SaveAll();
    // Two listings of a model with two data types make 2 * 2 = 4 writes.
    EXPECT_EQ(writes, 4);
}

TEST_F(StateManagerTest, OneModelFailingToSaveDoesNotDropTheOthers) {
    auto& stateManager = CreateStateManager();
    auto& first = Register<PackModel>("first");
    auto& fragile = Register<FragileWallet>("fragile");
    auto& last = Register<PackModel>("last");
    first.backpack = {{1, 1}};
    last.backpack = {{2, 2}, {3, 3}};
    // Set after registration and before the save, so the model is loaded normally and then fails
    // when its data is read.
    fragile.fail = true;
    Prefs::DeleteAll();
    ExpectError("[StateManager] Cant save Tests.Framework.FragileWallet: wallet is locked");

    EXPECT_FALSE(stateManager.SaveAll());
    // The model after the failing one was written: the last backpack is the stored one.
    EXPECT_EQ(Prefs::GetString(kBackpackKey), R"([{"id":2,"count":2},{"id":3,"count":3}])");
    // The failure is logged once and makes SaveAll return false, but does not end the loop over
    // the models.
    EXPECT_EQ(log.Errors().size(), 1u);

    // The failed model stays listed: with the flag cleared, the next SaveAll reaches it again and
    // succeeds as a whole.
    fragile.fail = false;
    EXPECT_TRUE(stateManager.SaveAll());
}

TEST_F(StateManagerTest, ASerializerThatCannotProvideATypeIsReportedPerType) {
    auto& stateManager = CreateStateManager(std::make_unique<RefusingSerializer>());
    ExpectError("Cant Deserialize WalletData");
    ExpectError("Cant Deserialize Backpack");
    ExpectError("Cant Serialize WalletData");
    ExpectError("Cant Serialize Backpack");
    // Registering makes the manager try to load, which gives one error for each of the two types.
    // Nothing is injected, not even a default. The Serialize call below adds two more, which makes
    // the four counted at the end.
    auto& pack = Register<PackModel>("pack");
    EXPECT_TRUE(record.With("InjectData").empty());
    stateManager.Serialize(pack);
    EXPECT_EQ(stateManager.GetSerializer<WalletData>(), nullptr);
    EXPECT_EQ(log.Errors().size(), 4u);
}

// One unreadable data type costs only itself: the model registers and starts,
// its other data types and the models after it load what is stored, and the
// next save writes every one of them again.
TEST_F(StateManagerTest, StoredTextThatDoesNotParseLoadsItsDefaultAndTheRestStarts) {
    ExpectError(kWalletKey);
    auto& stateManager = CreateStateManager();
    Prefs::SetString(kWalletKey, R"({"coins":"many"})");
    Prefs::SetString(kBackpackKey, R"([{"id":3,"count":2}])");
    // Declared outside the assertion because the macro runs its statement in a scope of its own,
    // and the model is needed after it.
    PackModel* pack = nullptr;
    ASSERT_NO_THROW(pack = &Register<PackModel>("pack"));
    EXPECT_EQ(record.With("pack.InjectData"), (Calls{"pack.InjectData(wallet 5)", "pack.InjectData(backpack 1)"}));
    auto& later = Register<PackModel>("later");
    EXPECT_EQ(later.backpack.size(), 1u);
    EXPECT_TRUE(stateManager.SaveAll());
    // The default replaces the damaged text under the normal key, while the side key still holds
    // the text as it was found.
    EXPECT_EQ(Prefs::GetString(kWalletKey), R"({"coins":5,"owner":""})");
    EXPECT_EQ(Prefs::GetString(kWalletKey + "_Unreadable"), R"({"coins":"many"})");
    EXPECT_EQ(pack->backpack.size(), 1u);
}

// A model whose InjectData throws for one type still gets its other types.
TEST_F(StateManagerTest, AThrowingInjectionIsLoggedAndTheOtherTypesStillLoad) {
    // Overriding one InjectData hides the other overload of the base, so the using-declaration
    // brings the backpack's version back into view. Wallets other than the one with 13 coins go on
    // to the base.
    class PickyPack : public PackModel {
    public:
        void InjectData(WalletData data) override {
            if (data.coins == 13) throw platform::ArgumentError("unlucky wallet");
            PackModel::InjectData(std::move(data));
        }
        using PackModel::InjectData;
    };
    ExpectError("unlucky wallet");
    CreateStateManager();
    Prefs::SetString(kWalletKey, R"({"coins":13})");
    Prefs::SetString(kBackpackKey, R"([{"id":3,"count":2}])");
    auto& pack = Register<PickyPack>("pack");
    // The throw comes before the assignment, so the wallet keeps the 5 coins it was constructed
    // with. The backpack is injected after it and still arrives.
    EXPECT_EQ(pack.wallet.coins, 5);
    EXPECT_EQ(pack.backpack.size(), 1u);
}

TEST_F(StateManagerTest, LoadAllRereadsTheStore) {
    auto& stateManager = CreateStateManager();
    auto& pack = Register<PackModel>("pack");
    // The text is changed behind the model's back, after its load on registration. The model does
    // not see the 11 coins until LoadAll runs.
    Prefs::SetString(kWalletKey, R"({"coins":11})");
    stateManager.LoadAll();
    EXPECT_EQ(pack.wallet.coins, 11);
}

TEST_F(StateManagerTest, AutoSaveWritesEveryMinuteOfGameTime) {
    CreateStateManager();
    // The runner has to be there before the auto-save model is created, as that model needs it to
    // run its routine.
    Models().GetOrCreate<framework::RoutineRunner>();
    auto& pack = Register<PackModel>("pack");
    auto& autoSave = Models().GetOrCreate<framework::AutoSaveModel>();
    EXPECT_TRUE(autoSave.IsRunning());
    pack.wallet.coins = 77;
    Prefs::DeleteAll();

    // The steps are counted as 30 to the second. 59 * 30 is 59 seconds, just short of the minute,
    // and two more seconds take the clock to 61 and past the first save.
    Step(59 * 30);
    EXPECT_FALSE(Prefs::HasKey(kWalletKey));
    Step(2 * 30);
    EXPECT_EQ(Prefs::GetString(kWalletKey), R"({"coins":77,"owner":""})");
}

// An auto-save model destroyed before its first save (and the routine runner
// before or after it) saves nothing more: its routine ends with it.
class AutoSaveTeardown : public StateManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoSaveTeardown, TheSaveRoutineEndsWithTheModel) {
    const bool runnerFirst = GetParam();
    CreateStateManager();
    // The test keeps ownership of the runner and of the auto-save model and adds them by
    // reference, so it can decide which is destroyed first.
    auto runner = std::make_unique<framework::RoutineRunner>();
    Models().AddModel(*runner);
    Register<PackModel>("pack");
    Step();
    // The baseline is taken with the runner in place and before the auto-save model exists, so a
    // routine left behind by that model would raise the count at the end.
    const std::size_t routinesBefore = engine.Scheduler().ActiveCount();
    auto autoSave = std::make_unique<framework::AutoSaveModel>();
    Models().AddModel(*autoSave);
    ASSERT_TRUE(autoSave->IsRunning());
    Step();

    // The model leaves the collection before it is freed, so the collection is not left with a
    // reference to a dead object. The parameter is generic because the two models have different
    // types.
    auto destroy = [&](auto& model) {
        Models().RemoveModel(*model);
        model.reset();
    };
    if (runnerFirst) destroy(runner);
    destroy(autoSave);
    if (!runnerFirst) destroy(runner);
    Prefs::DeleteAll();
    // The pack is still registered and 61 seconds are more than the save interval, so a routine
    // that had survived would have written its wallet into the emptied store.
    Step(61 * 30);
    EXPECT_FALSE(Prefs::HasKey(kWalletKey)) << "nothing saved after the model went";
    EXPECT_EQ(engine.Scheduler().ActiveCount(), routinesBefore);
}

// Runs the test with false and with true, and gives the two runs readable names in place of
// numbers.
INSTANTIATE_TEST_SUITE_P(StateManager, AutoSaveTeardown, ::testing::Bool(),
                         [](const auto& testInfo) { return testInfo.param ? "RunnerGoesFirst" : "ModelGoesFirst"; });

TEST_F(StateManagerTest, AutoSaveWithoutARoutineRunnerDoesNotRun) {
    CreateStateManager();
    auto& autoSave = Models().GetOrCreate<framework::AutoSaveModel>();
    // A missing runner is no error: the model is created, logs a warning and stays idle.
    EXPECT_FALSE(autoSave.IsRunning());
    EXPECT_TRUE(log.Contains("[AutoSaveModel] No RoutineRunner", platform::LogLevel::Warning));
}

} // namespace
} // namespace frameworktest
