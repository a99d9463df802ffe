/*
 * Exercises small reusable building blocks without starting a core: pools, a scene singleton, a
 * state machine and a zip view. The factories and callbacks handed in count or list their calls,
 * so the tests check when work is done as well as what comes back. Tests that need game objects
 * run in a TestWorld, the others on local data alone.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/patterns/EnumerableUtils.h"
#include "framework/patterns/KeyedPool.h"
#include "framework/patterns/PoolFactory.h"
#include "framework/patterns/SceneSingleton.h"
#include "framework/patterns/StackPool.h"
#include "framework/patterns/StateMachine.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace frameworktest {
namespace {

// The constructor makes 1, 2 and 3, and Get takes from the top, giving 3, 2, 1. The fourth Get
// finds the pool empty and calls the factory, which gives 4.
TEST(StackPoolTest, FillsAtOnceAndHandsOutTheLastReleasedFirst) {
    int made = 0;
    std::vector<int> released;
    framework::StackPool<int> pool(3, [&] { return ++made; }, [&](int& item) { released.push_back(item); });
    EXPECT_EQ(made, 3);
    // The braces matter: elements of an initialiser list are evaluated left to right, so the four
    // Gets run in the order written. The order of function arguments would not be fixed.
    EXPECT_EQ((std::vector<int>{pool.Get(), pool.Get(), pool.Get(), pool.Get()}), (std::vector<int>{3, 2, 1, 4}));
    pool.Release(2);
    EXPECT_EQ(released, (std::vector<int>{2}));
    // The released item lies on top again, so it comes back without a factory call and made stays
    // at 4.
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(made, 4);
}

TEST(KeyedPoolTest, EachKeyGetsItsOwnPoolOfClonesMadeOnFirstUse) {
    std::vector<std::string> asked;
    framework::KeyedPool<std::string> pools([](const std::string& original) { return original + "'"; }, 2,
                                            [&](std::string_view key) {
                                                asked.emplace_back(key);
                                                return "t-" + std::string(key);
                                            });
    EXPECT_EQ(pools.Get("zombie"), "t-zombie'");
    // The key function is asked once per clone, not once per key: filling the pool with two clones
    // calls it twice.
    EXPECT_EQ(asked, (std::vector<std::string>{"zombie", "zombie"}));
    // GetPool is a first use too and fills the pool for dog with two clones. zombie has one left
    // of its two after the Get above.
    EXPECT_EQ(pools.GetPool("dog").IdleCount(), 2u);
    EXPECT_EQ(pools.GetPool("zombie").IdleCount(), 1u);

    // Releasing under a new key makes and fills that key's pool first.
    pools.Release("crow", "mine");
    // Two clones from the filling and the released item make three, with the released one on top.
    EXPECT_EQ(pools.GetPool("crow").IdleCount(), 3u);
    EXPECT_EQ(pools.Get("crow"), "mine");

    // A ready pool only takes an empty key.
    pools.AddPool("dog", std::make_unique<framework::StackPool<std::string>>(0, [] { return std::string("other"); }));
    // dog had a pool already, so the offered one is not used; otherwise the result would be other.
    EXPECT_EQ(pools.Get("dog"), "t-dog'");
    pools.AddPool("bat", std::make_unique<framework::StackPool<std::string>>(0, [] { return std::string("bat"); }));
    // bat had no pool, so the offered one is taken. It starts with no items and makes its first
    // one on this Get.
    EXPECT_EQ(pools.Get("bat"), "bat");
}

class PoolFactoryTest : public platform::testing::TestWorld {};

TEST_F(PoolFactoryTest, ClonesTheTemplateUnderTheParent) {
    platform::GameObject& original = platform::GameObject::Create("Bullet");
    platform::GameObject& parent = platform::GameObject::Create("Pool");
    auto pool = framework::PoolFactory::CreateInstancePool(original, &parent.GetTransform(), 2);
    platform::GameObject* first = pool->Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, &original);
    EXPECT_EQ(first->GetTransform().Parent(), &parent.GetTransform());
    // Still two after a Get: an instance that is handed out stays under the parent until its user
    // moves it.
    EXPECT_EQ(parent.GetTransform().ChildCount(), 2);
}

// Counts its own hooks. created belongs to one object, while released is shared by the class, so
// it can still be read after the object that raised it is destroyed.
class Radio : public framework::SceneSingleton<Radio> {
    HF_TYPE_BODY(Radio)
public:
    int created = 0;
    static inline int released = 0;

protected:
    bool SurvivesSceneLoads() const override { return true; }
    void OnCreated() override { ++created; }
    void OnReleaseResource() override { ++released; }
};
HF_TYPE(Radio, "Tests.Framework.Radio", HF_BASES(platform::Behaviour))

class SceneSingletonTest : public platform::testing::TestWorld {
protected:
    // The static counter would otherwise carry releases from one test into the next.
    SceneSingletonTest() { Radio::released = 0; }
};

// With no Radio in the scene, Instance makes an object named after the class with a leading tilde.
// The second call returns the same component.
TEST_F(SceneSingletonTest, InstanceMakesOneOnDemand) {
    Radio* radio = Radio::Instance();
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(radio->GetGameObject().Name(), "~Radio");
    EXPECT_EQ(radio->created, 1);
    EXPECT_EQ(Radio::Instance(), radio);
}

TEST_F(SceneSingletonTest, ADuplicateIsDestroyedAndNoReplacementIsMadeAfterwards) {
    Radio& first = platform::GameObject::Create("First").AddComponent<Radio>();
    platform::GameObject::Create("Second").AddComponent<Radio>();
    Step();
    EXPECT_EQ(Radio::Instance(), &first);
    // The one release belongs to the duplicate. Its whole game object goes, not just the
    // component, so Find gives null for Second.
    EXPECT_EQ(Radio::released, 1);
    EXPECT_EQ(platform::GameObject::Find("Second"), nullptr);

    platform::DestroyImmediate(first.GetGameObject());
    // After the real instance has been destroyed, Instance gives null instead of making one as it
    // does in a fresh scene, so callers must be ready for null. A component added by hand can
    // still take the place.
    EXPECT_EQ(Radio::Instance(), nullptr);
    Radio& third = platform::GameObject::Create("Third").AddComponent<Radio>();
    EXPECT_EQ(Radio::Instance(), &third);
}

enum class Mood { Calm, Angry, Asleep };
// MoodState reads these names through EnumNames, so the list must match the enumerators.
HF_ENUM(Mood, Calm, Angry, Asleep)

struct Dog {
    std::vector<std::string> calls;
};

// Notes each call on the owner as mood and event, such as Calm.Enter. Owner() is dereferenced
// without a check, so the hooks may run only in a state that belongs to a machine with an owner.
class MoodState : public framework::MachineState<Dog, Mood> {
public:
    explicit MoodState(Mood mood) : mood_(mood) {}
    Mood StateID() const override { return mood_; }
    void Enter() override { Write("Enter"); }
    void Execute() override { Write("Execute"); }
    void Exit() override { Write("Exit"); }

private:
    void Write(const std::string& what) {
        // The result of Name is dereferenced unchecked, so the mood has to be one listed in
        // HF_ENUM.
        Owner()->calls.push_back(std::string(*platform::EnumNames<Mood>::Name(mood_)) + "." + what);
    }
    Mood mood_;
};

TEST(StateMachineTest, ChangesRevertsAndRefusesUnknownStates) {
    Dog dog;
    framework::StateMachine<Dog, Mood> machine(&dog);
    machine.AddState(std::make_shared<MoodState>(Mood::Calm));
    machine.AddState(std::make_shared<MoodState>(Mood::Angry));
    // The ID decides, not the object: a second state for Calm is refused although it is a new
    // instance.
    EXPECT_THROW(machine.AddState(std::make_shared<MoodState>(Mood::Calm)), platform::ArgumentError);

    machine.ChangeState(Mood::Calm);
    machine.OnFrame();
    machine.ChangeState(Mood::Angry);
    machine.RevertToPreviousState();
    // The first change has no state to leave, so it notes only Calm.Enter. Reverting is a full
    // change: Angry exits, Calm enters, and Angry becomes the previous state.
    EXPECT_EQ(dog.calls, (std::vector<std::string>{"Calm.Enter", "Calm.Execute", "Calm.Exit", "Angry.Enter",
                                                   "Angry.Exit", "Calm.Enter"}));
    EXPECT_EQ(machine.PreviousState()->StateID(), Mood::Angry);

    try {
        machine.ChangeState(Mood::Asleep);
        FAIL() << "an unknown state was entered";
    } catch (const platform::KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "There is no State associated with that definition Asleep");
    }
    // The failed change left both the current and the previous state as they were.
    EXPECT_EQ(machine.CurrentState()->StateID(), Mood::Calm);
    EXPECT_EQ(machine.PreviousState()->StateID(), Mood::Angry);

    // A removed state that is current stays valid until the machine leaves it.
    machine.RemoveState(*machine.CurrentState());
    machine.OnFrame();
    EXPECT_EQ(dog.calls.back(), "Calm.Execute");
    // The removed state can no longer be entered, even though it is still the current one.
    EXPECT_THROW(machine.ChangeState(Mood::Calm), platform::KeyNotFoundError);

    machine.ResetStates();
    // Cleared after the reset, so whether ResetStates notes an Exit is not checked here. What is
    // checked is that OnFrame does nothing without a current state.
    dog.calls.clear();
    machine.OnFrame();
    EXPECT_TRUE(dog.calls.empty());
}

// A pool moved elsewhere keeps making clones after the original is gone, both
// for keys whose pools it had already and for new ones.
TEST(KeyedPoolTest, AMovedPoolStillMakesClones) {
    // Held by pointer so that the source can be destroyed while the moved pool lives on. With a
    // fill of one, the first Get empties the pool for rat, and the Get after the move has to make
    // a new clone.
    auto original = std::make_unique<framework::KeyedPool<std::string>>(
        [](const std::string& item) { return item + "'"; }, 1, [](std::string_view key) { return std::string(key); });
    EXPECT_EQ(original->Get("rat"), "rat'");
    framework::KeyedPool<std::string> moved(std::move(*original));
    original.reset();
    EXPECT_EQ(moved.Get("rat"), "rat'") << "made by the pool from before the move";
    EXPECT_EQ(moved.Get("crow"), "crow'");
    // Begins with functions that would give an empty string for each key, so rat' can only come
    // from what the assignment brought over.
    framework::KeyedPool<std::string> assigned([](const std::string& item) { return item; }, 0,
                                               [](std::string_view) { return std::string(); });
    assigned = std::move(moved);
    EXPECT_EQ(assigned.Get("rat"), "rat'");
}

TEST(ZipTest, PairsUpToTheShorterSequenceAndStartsOverEachTraversal) {
    const std::vector<int> numbers{1, 2, 3};
    const std::list<std::string> words{"a", "b", "c", "d", "e"};
    int calls = 0;
    auto zipped = framework::EnumerableUtils::Zip(numbers, words, [&](int n, const std::string& w) {
        ++calls;
        return w + std::to_string(n);
    });
    // Building the view calls nothing. Each traversal then runs the function again for its three
    // pairs, so two traversals make six calls, and the words d and e are never paired.
    EXPECT_EQ(calls, 0);
    std::vector<std::string> first(zipped.begin(), zipped.end());
    std::vector<std::string> second(zipped.begin(), zipped.end());
    EXPECT_EQ(first, (std::vector<std::string>{"a1", "b2", "c3"}));
    EXPECT_EQ(second, first);
    EXPECT_EQ(calls, 6);
}

// Temporaries handed to Zip are kept by the view; named inputs are referred to.
TEST(ZipTest, KeepsTemporaryInputsAlive) {
    const std::vector<int> named{1, 2, 3};
    // The temporary vector would be destroyed at the end of this statement, before the traversal
    // below reads it.
    auto zipped = framework::EnumerableUtils::Zip(std::vector<std::string>{"a", "b"}, named,
                                                  [](const std::string& w, int n) { return w + std::to_string(n); });
    std::vector<std::string> out(zipped.begin(), zipped.end());
    EXPECT_EQ(out, (std::vector<std::string>{"a1", "b2"}));

    std::vector<std::string> both;
    // A range-for keeps the view itself alive, but before C++23 not the temporaries passed to Zip.
    // A view that only referred to them would read destroyed containers in the loop.
    for (const std::string& item : framework::EnumerableUtils::Zip(
             std::vector<int>{7, 8}, std::list<char>{'x', 'y', 'z'},
             [](int n, char c) { return std::string(1, c) + std::to_string(n); }))
        both.push_back(item);
    EXPECT_EQ(both, (std::vector<std::string>{"x7", "y8"}));
}

} // namespace
} // namespace frameworktest
