/*
 * Exercises the general UI helpers inside a stepped test world: component lookup, real-time waits,
 * random ranges, animator playback, distance relevancy, identifiers and lifetime components. The
 * fixture tests build their own game objects, then either advance frames with Step or call the
 * helper directly, and check what can be seen from outside. Where settings or neighbouring
 * components must be in place first, the object stays inactive until they are. The small classes
 * at the top stand in for a coroutine owner, a listener and the physics step.
 */
#include <set>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/Random.h"
#include "tests/platform/engine/TestWorld.h"
#include "ui/general/utility/ComponentExtensionMethods.h"
#include "ui/general/utility/CoroutineUtility.h"
#include "ui/general/utility/LifetimeComponents.h"
#include "ui/general/utility/LocalIdentifier.h"
#include "ui/general/utility/MinMaxRange.h"
#include "ui/general/utility/MotionInfo.h"
#include "ui/general/utility/ObjectRelevancy.h"
#include "ui/general/Player.h"

namespace game::general {
namespace {

class UtilityTest : public platform::testing::TestWorld {};

// Adds nothing to Behaviour: the wait test only needs a component on a live object to call
// StartRoutine on.
class RoutineHost : public platform::Behaviour {
    HF_TYPE_BODY(RoutineHost)
};
HF_TYPE(RoutineHost, "Tests.Ui.RoutineHost", HF_BASES(platform::Behaviour))

class Counter : public platform::Object {
public:
    // Bound below as an object and member pointer pair. The handlers count instead of setting a
    // flag, so a second raise within one visit would show.
    void Relevant() { ++relevant; }
    void Irrelevant() { ++irrelevant; }
    int relevant = 0;
    int irrelevant = 0;
};

// Feeds trigger contacts straight to the component, as the physics step does.
class RelevancyProbe : public ObjectDistanceRelevancy {
public:
    using ObjectDistanceRelevancy::OnTriggerEnter;
    using ObjectDistanceRelevancy::OnTriggerExit;
};

TEST_F(UtilityTest, GetOrAddAddsAtMostOneComponent) {
    platform::GameObject& object = platform::GameObject::Create("Thing");
    auto& first = GetOrAddComponent<platform::SphereCollider>(object);
    // Passes the collider and not the object, so the lookup has to go through the component to its
    // object and find the collider already there.
    auto& second = GetOrAddComponent<platform::SphereCollider>(first);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(object.GetComponents<platform::SphereCollider>().size(), 1u);
}

TEST_F(UtilityTest, WaitRealtimeCountsRealTimeAlsoWhileGameTimeIsFrozen) {
    platform::GameObject& object = platform::GameObject::Create("Waiter");
    auto& host = object.AddComponent<RoutineHost>();
    struct Case {
        float wait;
        int framesUntilDone;  // frames of 1/30 s
    };
    // A wait measured in game time would never end at scale 0; the loop below would then stop at
    // its cap of 100 frames and the check would fail.
    platform::Time::SetTimeScale(0);
    for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 30}}) {
        bool done = false;
        // The wait and the flag are parameters, not captures. The closure is a temporary that dies
        // with this statement, while a coroutine keeps its parameters in its own frame until it
        // ends.
        host.StartRoutine([](float wait, bool& flag) -> platform::Routine {
            co_await CoroutineUtility::WaitRealtime(wait);
            flag = true;
        }(c.wait, done));
        // Waits of 0 and -1 must already be over when StartRoutine returns: the loop is then never
        // entered, frames stays 0, and the tolerance for them is 0 as well.
        int frames = 0;
        while (!done && frames < 100) {
            Step();
            ++frames;
        }
        // One real second is 30 frames of 1/30 s, give or take the clock's rounding.
        EXPECT_NEAR(frames, c.framesUntilDone, c.framesUntilDone ? 1 : 0) << c.wait;
    }
    // The scale is static state shared by whatever runs later, so it goes back to normal here.
    platform::Time::SetTimeScale(1);
}

TEST_F(UtilityTest, RangesKeepTheirBounds) {
    std::set<int> seen;
    // With three possible values, the chance that 500 draws miss a given one is (2/3)^500, so
    // comparing the whole set is reliable without a fixed seed.
    for (int i = 0; i < 500; ++i) seen.insert(MinMaxRange{2, 5}.GetRandom());
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4})) << "the maximum is excluded";
    // Equal bounds leave a single possible result, which allows an exact comparison of a random
    // value.
    EXPECT_EQ((FMinMaxRange{1.5f, 1.5f}).GetRandom(), 1.5f);
    const platform::Vector3 v = MinMaxVector3{{1, 2, 3}, {1, 2, 3}}.GetRandom();
    EXPECT_EQ(v.y, 2.0f);
}

TEST_F(UtilityTest, PlayingNoMotionLeavesTheAnimatorAlone) {
    auto& animator = platform::GameObject::Create("Door").AddComponent<platform::Animator>();
    // A value unlike the 2.0 used further down, so that a Play which wrote any speed for an empty
    // MotionInfo would be noticed.
    animator.speed = 0.5f;
    AnimatorExtensionMethods::Play(animator, MotionInfo{});
    EXPECT_EQ(animator.speed, 0.5f);

    platform::AnimationClip clip("Open", 1.0f, false);
    MotionInfo info;
    // The info holds only the clip's address, so the clip has to stay alive while the animator
    // uses it; here both last until the test ends.
    info.motion = &clip;
    info.speed = 2.0f;
    AnimatorExtensionMethods::Play(animator, info);
    EXPECT_EQ(animator.speed, 2.0f);
}

TEST_F(UtilityTest, RelevancyIsRaisedOncePerVisitAndTheSphereIsAtLeastTen) {
    platform::GameObject& object = platform::GameObject::Create("Crate");
    // Kept inactive until the sphere of radius 4 and the relevancy component are both present.
    // Activation then sets up the sphere, raising the radius from 4 to the minimum of 10 and
    // making it a trigger.
    object.SetActive(false);
    object.AddComponent<platform::SphereCollider>().radius = 4;
    auto& relevancy = object.AddComponent<RelevancyProbe>();
    object.SetActive(true);
    auto* sphere = object.GetComponent<platform::SphereCollider>();
    EXPECT_EQ(sphere->radius, 10.0f);
    EXPECT_TRUE(sphere->IsTrigger());
    EXPECT_EQ(object.Layer(), 2);

    Counter counter;
    relevancy.AddBecameRelevant({&counter, &Counter::Relevant});
    relevancy.AddBecameIrrelevant({&counter, &Counter::Irrelevant});
    platform::GameObject& hero = platform::GameObject::Create("Hero");
    // Only this object carries a Player. The stranger below has a collider alone, and its contact
    // must not count.
    hero.AddComponent<Player>();
    auto& body = hero.AddComponent<platform::SphereCollider>();
    auto& stranger = platform::GameObject::Create("Stranger").AddComponent<platform::SphereCollider>();

    relevancy.OnTriggerEnter(stranger);
    EXPECT_FALSE(relevancy.IsRelevant(nullptr));
    relevancy.OnTriggerEnter(body);
    // A second enter without an exit between them, as a repeated contact would give. The visit has
    // already begun, so the count stays at 1; the doubled exit below is treated the same way.
    relevancy.OnTriggerEnter(body);
    EXPECT_EQ(counter.relevant, 1);
    EXPECT_TRUE(relevancy.IsRelevant(&hero));
    relevancy.OnTriggerExit(body);
    relevancy.OnTriggerExit(body);
    EXPECT_EQ(counter.irrelevant, 1);
    // The null variant answers true even when no player is given, unlike the distance one above.
    EXPECT_TRUE(ObjectNullRelevancy{}.IsRelevant(nullptr));
}

// A second implementation of the interface with an equal id, needed to tell equality by id from
// equality by exact type.
class OtherIdentifier : public ILocalIdentifier {
public:
    explicit OtherIdentifier(std::string id) : id_(std::move(id)) {}
    const std::string& ID() const override { return id_; }
    std::string ToString() const override { return id_; }

private:
    std::string id_;
};

TEST(LocalIdentifierTest, EqualityByIdAndByExactTypeAsAnObject) {
    const LocalIdentifier a("door"), b("door"), c("Door");
    const OtherIdentifier other("door");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c) << "ordinal";
    // Through the interface only the id counts, so another class with "door" is equal;
    // EqualsObject below also requires the same type and refuses it.
    EXPECT_TRUE(a.Equals(static_cast<const ILocalIdentifier&>(other)));
    EXPECT_FALSE(a.EqualsObject(other));
    EXPECT_TRUE(a.EqualsObject(b));
    // The hash comes from the id alone, so identifiers that compare equal also land in the same
    // bucket of a hashed container.
    EXPECT_EQ(std::hash<LocalIdentifier>{}(a), std::hash<std::string>{}("door"));
    EXPECT_EQ(a.ToString(), "door");
}

}  // namespace
}  // namespace game::general

namespace game::general {
namespace {

TEST_F(UtilityTest, LifetimeComponentsEndStopOrKeepTheirObject) {
    platform::GameObject& spark = platform::GameObject::Create("Spark");
    spark.SetActive(false);
    spark.AddComponent<DestroyAfterSeconds>().time = 0.1f;
    spark.SetActive(true);
    // The plain reference must not be touched once the object is destroyed; the weak one turns
    // false instead and can still be asked.
    platform::WeakRef<platform::GameObject> watched(&spark);
    // Two frames are 0.067 s, short of the 0.1 s. The three after them make 0.167 s, which leaves
    // room for rounding and for the destruction itself.
    Step(2);
    EXPECT_TRUE(watched);
    Step(3);
    EXPECT_FALSE(watched) << "gone after 0.1 s of frames";

    platform::GameObject& keeper = platform::GameObject::Create("Keeper");
    keeper.AddComponent<KeepAcrossScenes>();
    Step();
    EXPECT_EQ(keeper.GetScene().name, "DontDestroyOnLoad");
}

}  // namespace
}  // namespace game::general
