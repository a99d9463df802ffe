/*
 * Follows a model through the registry by the exact order of the notes it leaves: injection, the
 * two added handlers, initialisation, and a subscription held back to a later step. The fixture
 * starts a core, drops the notes made while starting and connects its own handlers, so tests can
 * compare record.calls with a full expected list. Models enter as owned objects through Make, as
 * references to objects the test keeps, or as components that register themselves. Later tests
 * cover look-up by type, creation on demand, coroutine waits and the hand-over of saved data to
 * the state manager.
 */
#include "framework/models/ModelManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/FrameworkErrors.h"
#include "framework/models/EmptyModel.h"
#include "framework/state/ISerializable.h"
#include "framework/state/StateManager.h"
#include "platform/engine/ObjectApi.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

// Stands in for the state manager and the balance injector: the two model-added
// handlers a game's core installs, in that order.
class ModelManagerTest : public FrameworkWorld {
protected:
    // The core has to run before the handlers connect, because Models() reaches the registry
    // through it. The expected lists rely on handlers running in the order they connect here, data
    // before balance.
    ModelManagerTest() {
        StartCore();
        record.Clear();
        data = Models().ModelAdded.Connect([this](framework::IModel& m) { Note(NameOf(m) + ".data"); });
        balance = Models().ModelAdded.Connect([this](framework::IModel& m) { Note(NameOf(m) + ".balance"); });
        removed = Models().ModelRemoved.Connect([this](framework::IModel& m) { Note(NameOf(m) + ".removed"); });
    }
    // A NotedModel goes by its own name field, anything else by the component behind AsObject. A
    // model that is neither makes the reference cast throw std::bad_cast.
    static std::string NameOf(framework::IModel& model) {
        if (auto* noted = dynamic_cast<NotedModel*>(&model)) return noted->name;
        return dynamic_cast<platform::Component&>(model.AsObject()).Name();
    }
    // Gives a new model to the registry, which owns it from then on. The name is set before
    // AddModel because the handlers note it during that call, and the reference is taken before
    // the move empties the pointer. It is valid only while the registry keeps the model.
    template <class T = NotedModel>
    T& Make(const std::string& name) {
        auto model = std::make_unique<T>();
        model->name = name;
        T& ref = *model;
        Models().AddModel(std::unique_ptr<framework::Model>(std::move(model)));
        return ref;
    }
    // Kept as members so that a test can disconnect one handler by itself, as the failure test
    // does with balance.
    platform::Connection data, balance, removed;
};

TEST_F(ModelManagerTest, PlainModelIsInjectedGivenDataAndBalanceInitialisedThenSubscribedLater) {
    Make("wallet");
    EXPECT_EQ(record.calls, (Calls{"wallet.Inject", "wallet.data", "wallet.balance", "wallet.Initialize"}))
        << "Subscribe is deferred, never inside AddModel";
    Step();
    EXPECT_EQ(record.calls.back(), "wallet.Subscribe");
    // Three more frames show that the subscription comes once per registration, not once per
    // frame.
    Step(3);
    EXPECT_EQ(record.With("Subscribe").size(), 1u);
}

// Adding the component is what registers this model, so injection and both handlers are done when
// AddComponent returns. Initialize waits for the first step here, whereas a plain model gets it
// inside AddModel.
TEST_F(ModelManagerTest, SceneModelRegistersOnWakeInitialisesOnStartAndLeavesOnDestroy) {
    platform::GameObject& lamp = platform::GameObject::Create("Lamp");
    auto& model = lamp.AddComponent<LampModel>();
    EXPECT_EQ(record.calls, (Calls{"Lamp.Inject", "Lamp.data", "Lamp.balance"}));
    Step();
    EXPECT_EQ(record.calls, (Calls{"Lamp.Inject", "Lamp.data", "Lamp.balance", "Lamp.Initialize", "Lamp.Subscribe"}));
    EXPECT_EQ(Models().Get<LampModel>(), &model);

    record.Clear();
    // The step lets the destruction take place. The removal is announced before the model
    // unsubscribes, and afterwards the look-up gives null.
    platform::Destroy(lamp);
    Step();
    EXPECT_EQ(record.calls, (Calls{"Lamp.removed", "Lamp.Unsubscribe"}));
    EXPECT_EQ(Models().Get<LampModel>(), nullptr);
}

TEST_F(ModelManagerTest, FailingInitialisationIsLoggedAndTheRestGoesOn) {
    ExpectError("broken cannot start");
    auto& broken = Make("broken");
    // Set after Make, so the first initialisation has already succeeded and only the second add
    // fails.
    broken.failInitialize = true;
    record.Clear();
    Models().AddModel(broken);  // again: initialises again, and fails again
    Make("next");
    Step();
    EXPECT_TRUE(log.Contains("broken cannot start", platform::LogLevel::Exception));
    EXPECT_EQ(Models().Models().size(), 2u);
    // The failing Initialize is still noted and costs the model neither its place in the list nor
    // its subscription. The one broken.Subscribe is left over from the first registration, since
    // adding a registered model again brings no second one.
    EXPECT_EQ(record.calls, (Calls{"broken.data", "broken.balance", "broken.Initialize", "next.Inject", "next.data",
                                   "next.balance", "next.Initialize", "broken.Subscribe", "next.Subscribe"}));
}

// An exception from injection or from a handler leaves AddModel at once, unlike one from
// Initialize, which is logged. A caller that catches it still has a listed model to remove.
TEST_F(ModelManagerTest, FailuresBeforeInitialisationReachTheCallerAndTheModelStaysListed) {
    struct Case {
        const char* name;
        bool failInject;
        bool failHandler;
        Calls expected;
    };
    // Left connected, balance would put m.balance between m.data and m.fails in the second case.
    balance.Disconnect();  // a failing handler takes the balance injector's place
    for (const Case& c : {Case{"inject", true, false, {"m.Inject"}},
                          Case{"model-added handler", false, true, {"m.Inject", "m.data", "m.fails"}}}) {
        // Also drops the m.removed note that RemoveModel left in the previous case.
        record.Clear();
        platform::Connection failing;
        if (c.failHandler)
            failing = Models().ModelAdded.Connect([](framework::IModel&) {
                Note("m.fails");
                throw platform::InvalidOperationError("handler failed");
            });
        NotedModel model;
        model.name = "m";
        model.failInject = c.failInject;
        EXPECT_THROW(Models().AddModel(model), platform::InvalidOperationError) << c.name;
        EXPECT_EQ(record.calls, c.expected) << c.name << ": nothing after the failure, Initialize included";
        EXPECT_EQ(Models().Get<NotedModel>(), &model) << c.name;
        // The model lives on the stack and was added by reference, so it must leave the registry
        // before this iteration ends; otherwise the list would point to a dead object.
        Models().RemoveModel(model);
    }
}

TEST_F(ModelManagerTest, AddingARegisteredModelAgainAnnouncesAndInitialisesItOnly) {
    auto& wallet = Make("wallet");
    // Uses up the first subscription before the clear, so a Subscribe in the list below could only
    // come from the second add.
    Step();
    record.Clear();
    Models().AddModel(wallet);
    Step();
    EXPECT_EQ(record.calls, (Calls{"wallet.data", "wallet.balance", "wallet.Initialize"}));
    EXPECT_EQ(Models().Models().size(), 1u);
}

TEST_F(ModelManagerTest, ModelsTheRegistryOwnsUnsubscribeWhenItGoes) {
    Make("first");
    Make("second");
    Step();
    record.Clear();
    // The registry goes with the core's object. Its models unsubscribe in reverse order of
    // registration, and no removed note is made for them. The note is spelled UnSubscribe here but
    // Unsubscribe for the scene model, and the comparison is case sensitive.
    platform::DestroyImmediate(core->GetGameObject());
    EXPECT_EQ(record.calls, (Calls{"second.UnSubscribe", "first.UnSubscribe"}));
}

// The model gets no unsubscribe call, only the announcement, so a ModelRemoved handler must not
// take an earlier ModelAdded for granted.
TEST_F(ModelManagerTest, RemovingAnUnregisteredModelStillAnnouncesIt) {
    NotedModel stranger;
    stranger.name = "stranger";
    Models().RemoveModel(stranger);
    EXPECT_EQ(record.calls, (Calls{"stranger.removed"}));
}

TEST_F(ModelManagerTest, LookUpsFollowRegistrationOrderAndAssignability) {
    EXPECT_EQ(Models().Get<RainModel>(), nullptr);
    EXPECT_EQ(Models().Get(platform::TypeOf<IWeather>()), nullptr);
    auto& storm = Make<StormModel>("storm");
    auto& rain = Make<RainModel>("rain");
    // The first registered model that can be viewed as the requested type wins. storm came first
    // and also counts as a RainModel, so it is returned even though an exact RainModel is
    // registered.
    EXPECT_EQ(Models().Get(platform::TypeOf<IWeather>()), &storm);
    EXPECT_EQ(Models().Get<IWeather>(), &storm);
    EXPECT_EQ(Models().Get<RainModel>(), &storm);

    // An instance of the type, even a subclass, is returned and nothing is made.
    EXPECT_EQ(Models().GetOrCreate(platform::TypeOf<RainModel>()), &storm);
    EXPECT_EQ(&Models().GetOrCreate<RainModel>(), &storm);
    EXPECT_EQ(Models().Models().size(), 2u);
    (void)rain;
}

// A plain model is built and registered on the first request. For a scene model or an interface
// the result is null, not an exception, so callers have to check it.
TEST_F(ModelManagerTest, GetOrCreateMakesOnlyPlainModels) {
    struct Case {
        const platform::TypeInfo* type;
        bool made;
    };
    for (auto [type, made] : {Case{&platform::TypeOf<NotedModel>(), true}, Case{&platform::TypeOf<LampModel>(), false},
                              Case{&platform::TypeOf<IWeather>(), false}}) {
        framework::IModel* model = Models().GetOrCreate(*type);
        EXPECT_EQ(model != nullptr, made) << type->fullName;
        if (model) {
            EXPECT_EQ(Models().GetOrCreate(*type), model) << "made once: " << type->fullName;
        }
    }
    // One set of notes shows that only the NotedModel was added. It carries the name a model has
    // when nobody sets one, and no Subscribe appears because no step was taken.
    EXPECT_EQ(record.calls, (Calls{"model.Inject", "model.data", "model.balance", "model.Initialize"}));

    // Made by a type given at run time and viewed as an interface of it.
    IWeather* weather = Models().GetOrCreate<IWeather>(platform::TypeOf<StormModel>());
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(Models().GetOrCreate<IWeather>(platform::TypeOf<RainModel>()), weather) << "an IWeather exists now";
    // A NotedModel is already registered, but it cannot be viewed as an EmptyModel. That mismatch
    // throws instead of giving null.
    EXPECT_THROW(Models().GetOrCreate<framework::EmptyModel>(platform::TypeOf<NotedModel>()),
                 framework::InvalidCastError);
    EXPECT_EQ(Models().Get<framework::EmptyModel>(), nullptr) << "nothing is added when the cast fails";
}

// Subscriptions are held for the whole registry while any wait is open. early was registered
// before the wait began and is held back just like late, even after five steps.
TEST_F(ModelManagerTest, AWaitThatNeverCompletesHoldsBackEveryInjectedStep) {
    Make("early");
    auto never = Models().WaitForModel<IWeather>();  // no model is exactly an IWeather
    Make("late");
    Step(5);
    EXPECT_FALSE(never.IsCompleted());
    EXPECT_TRUE(record.With("Subscribe").empty());
}

// An open wait compares types exactly, so storm leaves it pending and rain completes it. A wait
// that begins when a match is registered uses assignability instead, which is why the one for
// NotedModel is complete from the start.
TEST_F(ModelManagerTest, AWaitCompletesOnTheExactTypeOnly) {
    auto rainWait = Models().WaitForModel<RainModel>();
    Make<StormModel>("storm");
    EXPECT_FALSE(rainWait.IsCompleted()) << "a subclass registering later does not complete it";
    auto& rain = Make<RainModel>("rain");
    ASSERT_TRUE(rainWait.IsCompleted());
    EXPECT_EQ(rainWait.Result(), &rain);

    // Registered already: complete at once, even through a subclass.
    auto noted = Models().WaitForModel<NotedModel>();
    ASSERT_TRUE(noted.IsCompleted());
    Step();
    EXPECT_EQ(record.With("Subscribe"), (Calls{"storm.Subscribe", "rain.Subscribe"}));
}

// A waiter resumes only once the model it waited for has its data, its balance
// and its initialisation; it may then wait again, here for an interface of the
// same model, which completes at once.
platform::Task<void> WaitForRainThenWeather(framework::ModelManager& models, Calls& seenAtResume) {
    // The coroutine keeps references to both arguments, so the registry and the list must outlive
    // the task.
    framework::IModel* rain = co_await models.WaitForModel<RainModel>();
    // Copied now, because the record goes on growing after the resume.
    seenAtResume = currentRecord->calls;
    // No model is exactly an IWeather, so this wait can end only because rain is registered before
    // it begins.
    framework::IModel* weather = co_await models.WaitForModel<IWeather>();
    Note(std::string("waited for ") + (rain == weather ? "the same model" : "another model"));
}

TEST_F(ModelManagerTest, AWaiterResumesAfterTheModelIsInitialised) {
    Calls seenAtResume;
    platform::Task<void> waiter = WaitForRainThenWeather(Models(), seenAtResume);
    EXPECT_FALSE(waiter.IsCompleted());
    // The waiter resumes and finishes inside this call; no step is taken before the check.
    Make<RainModel>("rain");
    ASSERT_TRUE(waiter.IsCompleted());
    waiter.Result();
    EXPECT_EQ(seenAtResume, (Calls{"rain.Inject", "rain.data", "rain.balance", "rain.Initialize"}));
    EXPECT_EQ(record.calls.back(), "waited for the same model");
    Step();
    EXPECT_EQ(record.With("Subscribe"), (Calls{"rain.Subscribe"})) << "no wait is pending any more";
}

// A model with saved data, and a state manager that notes what it writes.
class ExposedModel : public NotedModel {
    HF_TYPE_BODY(ExposedModel)
public:
    using NotedModel::Serialize;
};
HF_TYPE(ExposedModel, "Tests.Framework.ExposedModel", HF_BASES(NotedModel))

class SavedModel : public ExposedModel, public framework::ISerializable {
    // Differs from ExposedModel only in the ISerializable base, which decides whether Serialize
    // reaches the state manager.
    HF_TYPE_BODY(SavedModel)
};
HF_TYPE(SavedModel, "Tests.Framework.SavedModel", HF_BASES(ExposedModel, framework::ISerializable))

class NotingStateManager : public framework::StateManager {
public:
    // The cast works for SavedModel, which is both types. A serializable object that is no
    // NotedModel would throw std::bad_cast.
    void Serialize(framework::ISerializable& model) override {
        Note("serialize " + dynamic_cast<NotedModel&>(model).name);
    }
};

TEST_F(ModelManagerTest, SerializeReachesTheStateManagerOnlyForModelsWithSavedData) {
    core->SetStateManager(std::make_unique<NotingStateManager>());
    auto& saved = Make<SavedModel>("saved");
    auto& plain = Make<ExposedModel>("plain");
    record.Clear();
    saved.Serialize();
    plain.Serialize();
    EXPECT_EQ(saved.GetStateManager(), core->GetStateManager());
    EXPECT_EQ(record.calls, (Calls{"serialize saved"}));
}

TEST_F(ModelManagerTest, SceneModelRefusesTheSavedDataNotice) {
    platform::GameObject& lamp = platform::GameObject::Create("Lamp");
    auto& model = lamp.AddComponent<LampModel>();
    // A try block and not EXPECT_THROW, so that the message can be compared as well.
    try {
        model.StateUpdated();
        FAIL() << "a scene model took the notice";
    } catch (const platform::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), framework::kNotImplementedMessage);
    }
}

} // namespace
} // namespace frameworktest
