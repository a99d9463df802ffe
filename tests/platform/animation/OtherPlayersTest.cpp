// The legacy Animation player, the timeline director and particle systems.

#include "platform/animation/Animation.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Prefab.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/PlayableDirector.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/animation/AnimationWorld.h"

namespace platform::testing {

TEST_F(AnimationWorld, LegacyAnimationPlaysItsClipsAndStopsAtTheEnd) {
    GameObject& go = GameObject::Create("Door");
    auto& receiver = go.AddComponent<EventReceiver>();
    receiver.out = &events;
    receiver.label = "Door";
    auto& animation = go.AddComponent<Animation>();
    animation.AddClip(*Resources::Load<AnimationClip>("Animators/Swing"));
    animation.AddClip(*Resources::Load<AnimationClip>("Animators/Hover"));
    // An unknown clip name is answered with false and leaves the player usable for the next call.
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(animation.Play("Swing"));
    EXPECT_TRUE(animation.IsPlaying("Swing")) << "legacy play starts at once";
    Step(14);  // 0.467 s of 0.5
    EXPECT_TRUE(animation.IsPlaying());
    // 16 frames are 0.533 s, one frame past the end of the 0.5 s clip.
    Step(2);
    EXPECT_FALSE(animation.IsPlaying());
    // The receiver is reached by the legacy player's clip events as well, and the one Hit arrives
    // once.
    EXPECT_EQ(events, std::vector<std::string>{"Door:Hit"});
    EXPECT_TRUE(animation.Play("Hover"));
    Step(60);
    EXPECT_TRUE(animation.IsPlaying("Hover")) << "a looping clip keeps playing";
}

TEST_F(AnimationWorld, DirectorStopsAtItsEndAndRaisesStopped) {
    GameObject& go = GameObject::Create("Cutscene");
    auto& director = go.AddComponent<PlayableDirector>();
    director.playOnAwake = false;
    director.duration = 0.5;
    int stops = 0;
    auto connection = director.stopped.Connect([&stops](PlayableDirector&) { ++stops; });
    director.Play();
    Step(14);
    EXPECT_EQ(director.State(), PlayState::Playing);
    // 14 frames of 1/30 s add up to 0.467 s, still short of the 0.5 s duration.
    EXPECT_NEAR(director.Time(), 14.0 / 30.0, 1e-5);
    Step(2);
    // Reaching the end leaves the director Paused with its time set back to exactly 0, not at the
    // duration.
    EXPECT_EQ(director.State(), PlayState::Paused);
    EXPECT_EQ(director.Time(), 0.0);
    EXPECT_EQ(stops, 1);
}

TEST_F(AnimationWorld, DirectorDestroyedByItsStoppedListenerIsDropped) {
    GameObject& go = GameObject::Create("Cutscene");
    auto& director = go.AddComponent<PlayableDirector>();
    // Three frames long, so the end falls within the five steps. Play is not called here: the
    // director starts by itself, unlike the one above that turned playOnAwake off.
    director.duration = 0.1;
    // Destroys the director while it is still raising stopped, so nothing may use it once the
    // listener returns. The test itself asks the system alone afterwards.
    auto connection = director.stopped.Connect([&go](PlayableDirector&) { DestroyImmediate(go); });
    Step(5);
    EXPECT_EQ(AnimationSystem::Current()->Count(), 0u);
}

TEST_F(AnimationWorld, ParticlesPlayForDurationPlusLifetimeUnlessTheyLoop) {
    GameObject& go = GameObject::Create("Blood");
    auto& burst = go.AddComponent<ParticleSystem>();
    burst.main.loop = false;
    burst.main.duration = 0.5f;
    burst.main.startLifetime = 1.0f;
    burst.emission.rateOverTime = 30;
    ASSERT_TRUE(burst.IsPlaying()) << "plays on awake";
    Step(15);  // 0.5 s: emission over
    EXPECT_FALSE(burst.IsEmitting());
    EXPECT_TRUE(burst.IsPlaying());
    // 30 a second for 0.5 s gives 15; the tolerance of 1 allows for where the frame edges fall.
    EXPECT_NEAR(burst.ParticleCount(), 15, 1);
    // 15 + 31 frames are 1.533 s, just over the 0.5 s duration plus the 1 s lifetime.
    Step(31);  // the last particle dies 1 s after the end of emission
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 0);

    GameObject& child = GameObject::Create("Sparks");
    // Has to be done before Play, which reaches the systems found below its own object at that
    // time.
    child.GetTransform().SetParent(&go.GetTransform());
    auto& sparks = child.AddComponent<ParticleSystem>();
    sparks.main.playOnAwake = false;
    burst.main.loop = true;
    burst.Play();
    EXPECT_TRUE(sparks.IsPlaying()) << "Play reaches the children";
    // 4 s, well past the 1.5 s after which the burst ended when it did not loop.
    Step(120);
    EXPECT_TRUE(burst.IsPlaying());
    // The first argument includes the children. Clearing removes live particles at once, where
    // merely ending emission would let them live out their time.
    burst.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(burst.ParticleCount(), 0);
    burst.Emit(3);
    EXPECT_EQ(burst.ParticleCount(), 3) << "Emit works while stopped";
}

TEST_F(AnimationWorld, PrefabFieldsReachTheAnimationComponents) {
    GameObject* walker = Instantiate(*Resources::Load<Prefab>("Prefabs/Walker"));
    ASSERT_NE(walker, nullptr);
    auto* animator = walker->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // Compares addresses: the prefab's reference must resolve to the very controller that Zombie()
    // returns, not to an equal copy.
    EXPECT_EQ(animator->Controller(), &Zombie());
    EXPECT_EQ(animator->speed, 2.0f);
    EXPECT_EQ(animator->updateMode, AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(In(*animator, "Idle"));
    auto* particles = walker->GetComponent<ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_FALSE(particles->main.loop);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(particles->emission.rateOverTime, 4.0f);
    auto* animation = walker->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->IsPlaying());
    // The test adds no clip itself, so Hover can only have come from the prefab.
    EXPECT_TRUE(animation->Play("Hover"));
    EXPECT_EQ(walker->GetComponent<PlayableDirector>()->extrapolationMode, DirectorWrapMode::Hold);
    EXPECT_EQ(walker->GetComponent<TrailRenderer>()->time, 0.25f);
}

}  // namespace platform::testing
