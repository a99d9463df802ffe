// The location's containers: the timed first opening, breaking a box open, a
// cover, the explosive car and its blast, the companion's container and the
// loot under a creature.
#include <gtest/gtest.h>

#include "game/loot/containers/BreakableContainerObject.h"
#include "game/loot/containers/ContainerObject.h"
#include "game/loot/containers/DestructibleContainerObject.h"
#include "game/actors/companions/Companion.h"
#include "game/actors/companions/CompanionService.h"
#include "game/loot/containers/ExplosiveContainer.h"
#include "game/loot/containers/FrankieContainerObject.h"
#include "game/loot/containers/MonsterLootObject.h"
#include "game/loot/BoxTrigger.h"
#include "game/player/BaseCharacterController.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/locations/LocationWorld.h"
#include "ui/general/ITriggerUseHandler.h"

namespace containerstest {
namespace {

// A character that counts the blows it takes.
class Dummy : public game::BaseCharacterController {
    HF_TYPE_BODY(Dummy)
public:
    int blows = 0;
    std::int32_t lastDamage = 0;
    bool dead = false;
    bool IsDead() const override { return dead; }
    // A blow never changes the dead flag, so a dummy survives any damage and a second hit from the
    // same blast would show as a count of 2.
    std::int32_t TakeDamage(const game::DamageInfo& damage) override {
        ++blows;
        lastDamage = damage.damage;
        return damage.damage;
    }
};
HF_TYPE(Dummy, "Tests.Locations.Containers.Dummy", HF_BASES(game::BaseCharacterController))

// A station's use handler (a workbench opening its window) that counts its
// uses and may say it handled the use.
class StationUse : public platform::Behaviour, public game::general::ITriggerUseHandler {
    HF_TYPE_BODY(StationUse)
public:
    int used = 0;
    bool handles = false;
    // The comma counts the use first and then returns the answer, so a handler that declines the
    // use is still seen to have been asked.
    bool OnTriggerUsed(platform::GameObject*) override { return ++used, handles; }
    bool OnTriggerUnUsed(platform::GameObject*) override { return false; }
};
HF_TYPE(StationUse, "Tests.Locations.Containers.StationUse", HF_BASES(platform::Behaviour))

class ContainersTest : public locationstest::LocationWorld {
protected:
    // The type parameter lets tests build kinds derived from the plain container with the same box
    // and timing. The fields are filled in the callback that Spawn runs on the new crate.
    template <class T = game::ContainerObject>
    T& Crate(float interactionTime, float tick = 0.05f, const std::string& name = "Crate") {
        return Spawn<T>(name, {}, [&](T& crate) {
            // The crate's type depends on T here, so the template keyword is needed for the
            // compiler to read AddComponent<...> as a template call.
            crate.GetGameObject().template AddComponent<game::BoxTrigger>().uniqueName = "Box_7";
            crate.interactionTime = interactionTime;
            crate.tick = tick;
        });
    }
    // The log gathers uses over the whole test, so a test that loops over cases has to clear it to
    // count from 0 again.
    int Used() const { return static_cast<int>(log.used.size()); }
};

TEST_F(ContainersTest, TheFirstOpeningTakesWholeTicksAndLaterOnesOpenAtOnce) {
    // The steps are the time divided by the tick, rounded up: 2.0 / 0.05 = 40, and 1.0 / 0.3 =
    // 3.33 gives 4. A time of 0 needs none.
    const struct {
        float time;
        float tick;
        int steps;
    } cases[] = {{2.0f, 0.05f, 40}, {0.0f, 0.05f, 0}, {1.0f, 0.3f, 4}};
    for (const auto& c : cases) {
        log.used.clear();
        game::ContainerObject& crate = Crate(c.time, c.tick);
        EXPECT_TRUE(crate.Box()->FirstCheck);
        crate.Interact();
        // Each frame lasts one tick. The two frames beyond the expected steps would expose a bar
        // that went on filling, and they give the untimed case frames to run in as well.
        engine.StepFrames(c.steps + 2, c.tick);
        EXPECT_EQ(crate.FillSteps(), c.steps) << c.time << " / " << c.tick;
        // Opened at once, a box counts as opened only from its next use.
        EXPECT_EQ(crate.Opened(), c.steps > 0);
        EXPECT_EQ(Used(), 1);
        // This ends the first use. Without it the crate would still be in use and the next
        // Interact would be ignored.
        crate.HideProgress();
        crate.Interact();  // opened: no bar again
        Step();
        // The count is still that of the first opening, 40 in the first case, so the second one
        // added no steps.
        EXPECT_EQ(crate.FillSteps(), c.steps);
        EXPECT_EQ(Used(), 2);
        EXPECT_EQ(crate.InteractCount(), 2);
        platform::Destroy(crate.GetGameObject());
        Step();
    }
}

// Without a trigger or a box of its own a container is a station: opening it
// uses its enabled use handlers in order until one handles the use.
TEST_F(ContainersTest, AStationWithoutABoxIsUsedByItsOwnHandlers) {
    StationUse* handlers[3] = {};
    auto& station = Spawn<game::ContainerObject>("Workbench", {}, [&](game::ContainerObject& bench) {
        // The loop variable is a reference to the array slot, so the array ends up holding the
        // handlers in the order they were added, which is the order they are asked in.
        for (StationUse*& handler : handlers) handler = &bench.GetGameObject().AddComponent<StationUse>();
        bench.interactionTime = 0;
    });
    // Each handler covers one rule: the first is disabled and must be passed over, the second
    // accepts the use, and the third would count a use if the search went on after that.
    handlers[0]->SetEnabled(false);
    handlers[1]->handles = true;
    station.Interact();
    Step();
    EXPECT_EQ(handlers[0]->used, 0) << "a disabled handler is skipped";
    EXPECT_EQ(handlers[1]->used, 1);
    EXPECT_EQ(handlers[2]->used, 0) << "the first handler that handles the use ends it";
    EXPECT_EQ(Used(), 1);
}

TEST_F(ContainersTest, ASecondUseWhileInUseWaitsForHideProgress) {
    game::ContainerObject& crate = Crate(2.0f);
    crate.Interact();
    // Ten of the 40 steps' worth of frames leave the bar well short of full, so the second
    // Interact surely meets a use under way.
    engine.StepFrames(10, 0.05f);
    crate.Interact();
    EXPECT_TRUE(crate.InUse());
    const int stepsSoFar = crate.FillSteps();
    EXPECT_GT(stepsSoFar, 0);
    EXPECT_LT(stepsSoFar, 40);
    // One frame adds one step. Two bars running side by side would add two.
    engine.StepFrames(1, 0.05f);
    EXPECT_EQ(crate.FillSteps(), stepsSoFar + 1) << "the second use did not start another bar";
    crate.HideProgress();  // broken off: starts over
    EXPECT_FALSE(crate.InUse());
    EXPECT_FALSE(crate.Opened());
    crate.Interact();
    // Forty frames fill the bar and five are spare. The count of exactly 40 shows that the steps
    // of the broken-off use were dropped and not added to.
    engine.StepFrames(45, 0.05f);
    EXPECT_EQ(crate.FillSteps(), 40);
    EXPECT_EQ(Used(), 1);
}

TEST_F(ContainersTest, TheThirdStrikeBreaksTheBoxOpen) {
    auto& intact = platform::GameObject::Create("Intact");
    auto& broken = platform::GameObject::Create("Broken");
    auto& box = Spawn<game::BreakableContainerObject>("Boards", {}, [&](game::BreakableContainerObject& boards) {
        boards.GetGameObject().AddComponent<game::BoxTrigger>();
        boards.GetGameObject().AddComponent<game::ContainerObject>();
        boards.intactModel = &intact;
        boards.brokenModel = &broken;
    });
    auto* container = box.GetComponent<game::ContainerObject>();
    // Until the boards are broken, the container on the same object cannot be used. The broken
    // model was created active, so finding it hidden shows that the breakable object switched it
    // off.
    EXPECT_FALSE(container->usable);
    EXPECT_FALSE(broken.ActiveSelf());
    // One entry for each strike, telling whether that strike breaks the box. The third is the
    // first to do so.
    const bool expected[] = {false, false, true};
    for (bool breaks : expected) {
        ASSERT_FALSE(box.IsBroken());
        box.Interact();
        EXPECT_EQ(box.IsBroken(), breaks);
    }
    // Breaking takes the place of the timed first opening: the container becomes usable, counts as
    // opened and has its first check cleared. The single use below comes from the last strike
    // itself, since nothing calls Interact on the container.
    EXPECT_TRUE(container->usable);
    EXPECT_TRUE(container->Opened());
    EXPECT_FALSE(container->Box()->FirstCheck);
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_FALSE(intact.ActiveSelf());
    EXPECT_EQ(Used(), 1);
    Step();
    // The component removes itself once its work is done, so the lookup starts from the container.
    // The reference to the boards must not be used after the step.
    EXPECT_EQ(container->GetComponent<game::BreakableContainerObject>(), nullptr);
}

TEST_F(ContainersTest, ABoxRestoredBrokenShowsItsBrokenModelAndAnOpenContainer) {
    auto& intact = platform::GameObject::Create("Intact");
    auto& broken = platform::GameObject::Create("Broken");
    // The models are assigned only after the components have woken, too late for the wake to hide
    // this one, so the starting state is set by hand.
    broken.SetActive(false);
    // Woken (sealed by its wake), then restored broken before its first frame,
    // as the location's save manager does.
    auto& go = platform::GameObject::Create("Boards");
    auto& box = go.AddComponent<game::BoxTrigger>();
    auto& container = go.AddComponent<game::ContainerObject>();
    auto& boards = go.AddComponent<game::BreakableContainerObject>();
    boards.intactModel = &intact;
    boards.brokenModel = &broken;
    ASSERT_TRUE(box.FirstCheck);
    // A cleared first check marks a box that was opened earlier. It has to be cleared before the
    // first step, when the boards decide which model to show.
    box.FirstCheck = false;
    Step();
    EXPECT_TRUE(broken.ActiveSelf());
    EXPECT_FALSE(intact.ActiveSelf());
    EXPECT_TRUE(container.usable);
    EXPECT_TRUE(container.Opened());
    Step();
    EXPECT_EQ(go.GetComponent<game::BreakableContainerObject>(), nullptr);
    container.Interact();
    EXPECT_EQ(container.FillSteps(), 0) << "an open container opens at once";
    EXPECT_EQ(Used(), 1);
}

TEST_F(ContainersTest, ACoverHidesItsContainerUntilItIsSmashed) {
    auto& covered = platform::GameObject::Create("Crate");
    covered.AddComponent<game::BoxTrigger>();
    auto& collider = covered.AddComponent<platform::BoxCollider>();
    auto& front = covered.AddComponent<game::ContainerObject>();
    auto& cover = Spawn<game::DestructibleContainerObject>("Cover", {}, [&](auto& c) {
        c.container = &covered;
        c.HitCount = 2;
    });
    // Hidden but active: the location finds it by its tag and keeps its loot.
    EXPECT_TRUE(covered.ActiveSelf());
    // The cover takes away the container's collider and its readiness to be used, and leaves the
    // object itself active.
    EXPECT_FALSE(collider.Enabled());
    EXPECT_FALSE(front.CanInteract());
    // With a hit count of 2 the first blow leaves the cover standing and the second smashes it,
    // which gives back both the collider and the use.
    cover.Interact();
    EXPECT_FALSE(cover.IsSmashed());
    cover.Interact();
    EXPECT_TRUE(cover.IsSmashed());
    EXPECT_TRUE(collider.Enabled());
    EXPECT_TRUE(front.CanInteract());
    // The last blow also opens the container, with no separate Interact on it.
    EXPECT_EQ(Used(), 1);
    // A smashed cover must leave the location's list of interactables, or it could still be
    // offered for use. The entries are compared by address.
    for (const auto& entry : Root().Interactables()) EXPECT_NE(entry.Get(), &cover);
}

TEST_F(ContainersTest, TheBlastHitsEachLiveCharacterInsideOnce) {
    auto& car = Crate<game::ExplosiveContainer>(1.0f, 0.25f, "Car");
    // Puts a tagged character with a collider into the car's trigger by calling the trigger method
    // directly, so no physics has to run. The second call checks that entering again adds no
    // second entry.
    auto inside = [&](const char* name, const char* tag) -> Dummy& {
        auto& go = platform::GameObject::Create(name);
        go.SetTag(tag);
        auto& collider = go.AddComponent<platform::BoxCollider>();
        Dummy& dummy = go.AddComponent<Dummy>();
        car.OnTriggerEnter(collider);
        car.OnTriggerEnter(collider);  // once only
        return dummy;
    };
    Dummy& zombie = inside("Zombie", "Enemy");
    Dummy& player = inside("Hero", "Player");
    Dummy& corpse = inside("Corpse", "Enemy");
    corpse.dead = true;
    Dummy& gone = inside("Gone", "Enemy");
    Dummy& left = inside("Left", "Enemy");
    Dummy& bystander = [&]() -> Dummy& {
        auto& go = platform::GameObject::Create("Crow");
        go.SetTag("Untagged");
        car.OnTriggerEnter(go.AddComponent<platform::BoxCollider>());
        return go.AddComponent<Dummy>();
    }();
    car.OnTriggerExit(*left.GetComponent<platform::Collider>());
    // Five tagged characters entered and one left, which makes 4. The corpse is among them, so
    // being dead does not keep a character off the list and has to be checked when the blast
    // comes.
    EXPECT_EQ(car.CharactersInside(), 4u);
    // This one is destroyed while still listed, so the blast has to pass over an entry whose
    // character no longer exists.
    platform::Destroy(gone.GetGameObject());
    Step();

    car.Interact();
    car.Interact();  // filling: ignored
    // The fill takes 1.0 / 0.25 = 4 ticks. After four frames the car is still whole, and the blast
    // follows within the next eight.
    engine.StepFrames(4, 0.25f);
    EXPECT_FALSE(car.Exploded());
    engine.StepFrames(8, 0.25f);
    ASSERT_TRUE(car.Exploded());
    EXPECT_EQ(zombie.blows, 1);
    EXPECT_EQ(zombie.lastDamage, 80);
    EXPECT_EQ(player.blows, 1);
    EXPECT_EQ(corpse.blows, 0);
    EXPECT_EQ(left.blows, 0);
    EXPECT_EQ(bystander.blows, 0);
    EXPECT_EQ(Used(), 0) << "no window, no use";
    EXPECT_EQ(car.InteractCount(), 0);
    // The car has already gone off, so another use must not set off a second blast: the zombie's
    // count stays at 1.
    car.Interact();
    Step();
    EXPECT_EQ(zombie.blows, 1);
}

TEST_F(ContainersTest, TheCompanionsContainerRefusesWithoutALiveCompanion) {
    auto& fetch = Crate<game::FrankieContainerObject>(0.0f);
    EXPECT_FALSE(fetch.CanInteract()) << "no companion";
    // The companion service, bound by hand (its object stays asleep, off the framework).
    auto& holder = platform::GameObject::Create("Companions");
    holder.SetActive(false);
    auto& data = holder.AddComponent<game::CompanionsDataHandler>();
    auto& service = holder.AddComponent<game::CompanionService>();
    service.SetModel(&data);
    service.Inject();
    service.Subscribe();
    EXPECT_FALSE(fetch.CanInteract()) << "a service without a companion";
    service.Activate(52);
    ASSERT_NE(service.Companion(), nullptr);
    // The companion is alive at this point, so what is still lacking is the player.
    EXPECT_FALSE(fetch.CanInteract()) << "no player";
    service.Companion()->TakeDamage(1000);
    // The service drops its companion on death, so it is asked again here. A pointer kept from
    // before the damage might no longer be valid.
    EXPECT_EQ(service.Companion(), nullptr) << "a companion out of health is gone";
    EXPECT_FALSE(fetch.CanInteract()) << "a dead companion";
    fetch.usable = false;
    EXPECT_FALSE(fetch.CanInteract());
    // This test sets no send point, and the container then answers with its own focus transform,
    // the very same object.
    EXPECT_EQ(&fetch.SendPoint(), &fetch.FocusTransform());
}

TEST_F(ContainersTest, LootWaitsHiddenUnderALivingCreature) {
    auto& creature = platform::GameObject::Create("Zombie");
    creature.SetTag("Enemy");
    auto& loot = Spawn<game::MonsterLootObject>("Loot", {}, [&](game::MonsterLootObject& l) {
        // The parent link ties the loot to its creature, so it is set in the callback together
        // with the box.
        l.GetTransform().SetParent(&creature.GetTransform());
        l.GetGameObject().AddComponent<game::BoxTrigger>();
    });
    EXPECT_FALSE(loot.GetGameObject().ActiveSelf());
    EXPECT_EQ(loot.ObjectKind(), game::InteractableKind::Loot);
    // The box was given no items, so even an explicit request to show the loot leaves it hidden.
    loot.Show();
    EXPECT_FALSE(loot.GetGameObject().ActiveSelf()) << "nothing in it";
}

} // namespace
} // namespace containerstest
