// The crafting effects on a headless engine: what a snapshot and the clock
// say about crafting, the stored snapshot, the controller's passes and the
// kinds' pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/core/prefs/PrefsStore.h"
#include "game/crafting/effects/CraftingEffect.h"
#include "game/crafting/effects/CraftingEffectCarpentryTable.h"
#include "game/crafting/effects/CraftingEffectController.h"
#include "game/crafting/effects/CraftingEffectFire.h"
#include "game/crafting/effects/CraftingEffectGarden.h"
#include "game/crafting/effects/CraftingEffectMeatDryer.h"
#include "game/crafting/effects/CraftingEffectSkinDryer.h"
#include "game/crafting/effects/TurningObject.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/GameWorld.h"

namespace craftingeffecttest {
namespace {

using game::CraftingEffect;
using game::CraftingEffectController;
using game::CraftingEffectItem;
using game::CraftingEffectState;

// Start time of the snapshots and first reading of the test clock. The largest offset added to it,
// 400,000,000, gives 2,100,000,000, which still fits a signed 32-bit value.
constexpr std::int32_t kStart = 1'700'000'000;

// Inputs for `inputs` units, an output slot holding `count` of `maxStack`, `seconds` a unit.
CraftingEffectState Snapshot(std::uint32_t inputs, std::uint32_t count, std::uint32_t maxStack, float seconds,
                             std::uint32_t perUnit = 1) {
    CraftingEffectState state;
    state.timeStart = kStart;
    state.timePerUnit = seconds;
    // Each unit takes 2 items, so the stack is twice the wanted units: Snapshot(3, ...) holds 6
    // items, which count as 3 units. The constructor takes the maximum stack before the amount per
    // unit, while the stored XML has them the other way round.
    state.itemsForCraft = {CraftingEffectItem(5, inputs * 2, 99, 2)};
    state.rewardsForCraft = {CraftingEffectItem(21, count, maxStack, perUnit)};
    return state;
}

// Gives the tests a world with a prefs store and effects that read a clock the test sets by hand.
// Time passes for the effects when a test changes that value; stepping frames does not move it.
class CraftingEffectTest : public gametest::PrefsWorld {
protected:
    // Adds an effect of the wanted kind to a new object and binds it to the station id, if one is
    // given. Each object has the same name, so the id alone tells stations apart. The reference
    // stays valid as long as its object lives.
    template <class T = CraftingEffect>
    T& Make(const std::string& id = "") {
        platform::GameObject& go = platform::GameObject::Create("Station");
        T& effect = go.AddComponent<T>();
        // The lambda captures the fixture, not a copy of the value, so a later change of the time
        // reaches effects that already exist.
        effect.clock = [this] { return now; };
        // Without an id the binding is skipped, which suits the tests that look at quantities or
        // pictures and not at the store.
        if (!id.empty()) effect.SetUniqueId(id);
        return effect;
    }
    // Steps until the controller has finished `passes` more passes.
    void RunPasses(int passes) {
        const int target = CraftingEffectController::Instance().Passes() + passes;
        engine.RunUntil([&] { return CraftingEffectController::Instance().Passes() >= target; }, 1000);
    }

    // Shared by all effects made through Make, so moving it moves the time of each of them at
    // once.
    std::int32_t now = kStart;
};

// The rows fit one rule: crafting is true while the elapsed units are below both the input units
// and the output room. At 179 s and 60 s a unit, 2 units have passed and 2 is below 3; at 180 s
// the count is 3 and the crafting ends.
TEST_F(CraftingEffectTest, QuantitiesFollowTheSnapshotAndTheClock) {
    struct Case {
        const char* name;
        CraftingEffectState state;
        std::int32_t after;
        std::uint32_t elapsed, input, room;
        bool crafting;
    };
    // Further numbers: a slot with 3 of 10 and 3 per unit has room for 7 / 3 = 2 whole units. A
    // slot with 12 of 10 must give 0, where an unsigned 10 - 12 would wrap to a huge room.
    // 400,000,000 s at a millionth of a second a unit exceeds 32 bits, so the count stops at
    // 4,294,967,295.
    const Case cases[] = {
        {"3 units of inputs, room 10, at the start", Snapshot(3, 0, 10, 60), 0, 0, 3, 10, true},
        {"the third unit still runs at 179 s", Snapshot(3, 0, 10, 60), 179, 2, 3, 10, true},
        {"the inputs are used up at 180 s", Snapshot(3, 0, 10, 60), 180, 3, 3, 10, false},
        {"300 s: 5 units of time, limit 3", Snapshot(3, 0, 10, 60), 300, 5, 3, 10, false},
        {"0 s a unit produces nothing by time", Snapshot(3, 0, 10, 0), 100000, 0, 3, 10, true},
        {"a full output slot has no room", Snapshot(3, 10, 10, 60), 0, 0, 3, 0, false},
        {"a slot over its maximum has no room (no wrap)", Snapshot(3, 12, 10, 60), 0, 0, 3, 0, false},
        {"room counts whole units", Snapshot(3, 3, 10, 60, 3), 0, 0, 3, 2, true},
        {"before the start no time has passed", Snapshot(3, 0, 10, 60), -500, 0, 3, 10, true},
        {"a century of time saturates", Snapshot(3, 0, 10, 1e-6f), 400'000'000, 4294967295u, 3, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CraftingEffect& effect = Make();
        effect.SetState(c.state);
        // The offset may be negative: -500 puts the clock before the start, which has to count as
        // 0 units and not as a wrapped large number.
        now = kStart + c.after;
        EXPECT_EQ(effect.ElapsedUnits(), c.elapsed);
        EXPECT_EQ(effect.InputUnits(), c.input);
        EXPECT_EQ(effect.OutputRoomUnits(), c.room);
        EXPECT_EQ(effect.IsCrafting(), c.crafting);
        // Removed at once, so the effects of earlier cases do not pile up in the world while the
        // table runs.
        platform::DestroyImmediate(effect.GetGameObject());
        now = kStart;
    }
}

TEST_F(CraftingEffectTest, NoSnapshotNoListsAndNoClockShowIdleOrNoTimePassed) {
    CraftingEffect& effect = Make();
    EXPECT_FALSE(effect.IsCrafting()) << "no snapshot";
    CraftingEffectState empty;
    // A snapshot with empty lists is a case of its own beside no snapshot: both quantities are 0,
    // and 0 elapsed units are not below 0, so the effect is idle.
    effect.SetState(empty);
    EXPECT_EQ(effect.InputUnits(), 0u);
    EXPECT_EQ(effect.OutputRoomUnits(), 0u);
    EXPECT_FALSE(effect.IsCrafting());
    // The trusted clock reads INT32_MIN without a time service: nothing has elapsed.
    effect.SetState(Snapshot(3, 0, 10, 60));
    // The plain difference to the start would leave the 32-bit range: wrapped, it would be
    // 447,483,648 s, or 7,458,060 units of 60 s, and the round would look long finished. Zero
    // units keeps it running.
    now = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(effect.ElapsedUnits(), 0u);
    EXPECT_TRUE(effect.IsCrafting());
}

TEST_F(CraftingEffectTest, TheSnapshotIsStoredAsXmlAndRebindingDeletesTheFirstKey) {
    CraftingEffect& first = Make("Workbench 1");
    const CraftingEffectState state = Snapshot(3, 1, 10, 60);
    // Storing is part of the call: the text is read from the prefs directly afterwards, without a
    // frame or a save in between.
    first.SetState(state);
    const std::string text = game::PrefsStore::GetString("CraftingEffect_Workbench 1");
    EXPECT_NE(text.find("<timeStart>1700000000</timeStart>"), std::string::npos) << text;
    EXPECT_NE(text.find("<countForOne>2</countForOne>"), std::string::npos) << text;
    // Each find returns the first match, so this compares positions inside the first entry. The
    // closing bracket in the search text keeps <count> from matching <countForOne>.
    EXPECT_LT(text.find("<id>"), text.find("<count>"));
    EXPECT_LT(text.find("<countForOne>"), text.find("<maxStackSize>")) << "entries hold id, count, countForOne, max";

    // A new effect of the same station reads it back before the station speaks.
    CraftingEffect& again = Make("Workbench 1");
    // Binding the same id is enough to get the snapshot back; nobody has called SetState on this
    // second effect.
    ASSERT_TRUE(again.State().has_value());
    EXPECT_EQ(*again.State(), state);

    // Rebinding removes the old station's key at once, even though the first effect is still alive
    // under that id.
    again.SetUniqueId("Workbench 2");
    EXPECT_FALSE(game::PrefsStore::HasKey("CraftingEffect_Workbench 1"));
    EXPECT_EQ(again.UniqueId(), "Workbench 2");
    again.SetUniqueId("");
    EXPECT_EQ(again.UniqueId(), "Workbench 2") << "an empty id keeps the binding";
}

TEST_F(CraftingEffectTest, AStoredSnapshotThatDoesNotParseIsLoggedAndShowsIdleUntilReplaced) {
    // Both errors are announced before either damaged text is stored or read.
    ExpectError("CraftingEffect_Forge does not parse");
    ExpectError("CraftingEffect_Saw does not parse");
    // Damaged in two ways: the time is not a number and the outer element is not closed.
    game::PrefsStore::SetString("CraftingEffect_Forge", "<CraftingEffectState><timeStart>soon</timeStart>");
    CraftingEffect& effect = Make("Forge");
    EXPECT_FALSE(effect.State().has_value());
    EXPECT_FALSE(effect.IsCrafting());
    EXPECT_TRUE(log.Contains("CraftingEffect_Forge", platform::LogLevel::Error));
    // A new snapshot takes the effect out of its idle state and replaces the damaged text under
    // the station's own key, so the next effect bound to Forge reads a valid one.
    effect.SetState(Snapshot(1, 0, 10, 60));
    CraftingEffect& later = Make("Forge");
    EXPECT_TRUE(later.IsCrafting()) << "the station's next snapshot replaced the text";
    // The old text is not lost: it is kept word for word under the key with the added suffix.
    EXPECT_EQ(game::PrefsStore::GetString("CraftingEffect_Forge_Unreadable"),
              "<CraftingEffectState><timeStart>soon</timeStart>");

    // A station that speaks before anything read the effect does not write over the damaged text unseen.
    game::PrefsStore::SetString("CraftingEffect_Saw", "garbage");
    // Nothing asks this effect for its state before the new snapshot arrives. The write itself
    // therefore has to notice the damaged text, log it and put it aside before replacing it.
    Make("Saw").SetState(Snapshot(1, 0, 10, 60));
    EXPECT_TRUE(log.Contains("CraftingEffect_Saw", platform::LogLevel::Error));
    EXPECT_EQ(game::PrefsStore::GetString("CraftingEffect_Saw_Unreadable"), "garbage");
    EXPECT_TRUE(Make("Saw").IsCrafting());
}

TEST_F(CraftingEffectTest, EffectsBoundBeforeTheControllerAreRefreshedOneAFrame) {
    // Effects register when they are bound, without a controller; one created later must pick them
    // up.
    auto& a = Make<game::CraftingEffectCarpentryTable>("A");
    auto& b = Make<game::CraftingEffectCarpentryTable>("B");
    platform::GameObject& spinners = platform::GameObject::Create("Spinners");
    auto& spinA = platform::GameObject::Create("SawA").AddComponent<game::TurningObject>();
    auto& spinB = platform::GameObject::Create("SawB").AddComponent<game::TurningObject>();
    (void)spinners;
    a.turningObject = &spinA;
    b.turningObject = &spinB;
    a.SetState(Snapshot(3, 0, 10, 60));
    b.SetState(Snapshot(3, 0, 10, 60));
    // Switched off by hand after the snapshots are set, so a spinner found enabled later was
    // enabled by a refresh.
    spinA.SetEnabled(false);
    spinB.SetEnabled(false);
    EXPECT_EQ(CraftingEffectController::InstanceOrNull(), nullptr);
    EXPECT_EQ(CraftingEffectController::RegisteredCount(), 2u) << "bound without a controller";

    // Taken before the first refresh, while the spinner has not turned yet, to have the rotation
    // it must return to.
    const platform::Quaternion rest = spinA.GetTransform().LocalRotation();
    // Creating the controller starts a pass that refreshes its first effect inside this call and
    // then waits a frame before each next one. This spreads the work of many stations over frames.
    CraftingEffectController::Create();
    EXPECT_TRUE(spinA.Enabled()) << "the first effect at once";
    EXPECT_FALSE(spinB.Enabled()) << "the second one frame later";
    Step();
    EXPECT_TRUE(spinB.Enabled());
    EXPECT_EQ(platform::GameObject::Find("CraftingEffectController"), &CraftingEffectController::Instance().GetGameObject());
    // A second call has to leave the existing controller in place; two of them would both run
    // passes over the same effects.
    CraftingEffectController::Create();
    EXPECT_EQ(platform::FindObjectsOfType<CraftingEffectController>().size(), 1u) << "one instance";

    // The spinner turns, and returns to its rotation once the crafting ends.
    Step(3);
    EXPECT_NE(spinA.GetTransform().LocalRotation(), rest);
    // Three units of 60 s are used up at 180 s, so the next refresh finds the crafting over.
    now = kStart + 180;
    RunPasses(1);
    EXPECT_FALSE(spinA.Enabled());
    EXPECT_EQ(spinA.GetTransform().LocalRotation(), rest);
    EXPECT_TRUE(log.Contains("The crafting effect of A is on"));
    EXPECT_TRUE(log.Contains("The crafting effect of A is off"));
}

TEST_F(CraftingEffectTest, ARemovedEffectIsDroppedOnlyAfterAPassThatRefreshedOne) {
    auto& first = Make("First");
    auto& second = Make("Second");
    CraftingEffectController::Create();  // refreshes First, then waits a frame
    // Destroyed while the pass is under way: skipped, never reached.
    platform::DestroyImmediate(second.GetGameObject());
    Step();
    EXPECT_EQ(CraftingEffectController::RegisteredCount(), 1u) << "the pass refreshed First: Second is dropped";

    platform::DestroyImmediate(first.GetGameObject());
    // The registry now holds nothing but a destroyed effect. Passes that refresh nobody do not
    // clean up, so the count stays at 1 however many of them run.
    RunPasses(2);
    EXPECT_EQ(CraftingEffectController::RegisteredCount(), 1u) << "no live effect was refreshed: kept";

    // Makes two entries, one dead and one live. The pass refreshes the live one and may then drop
    // the other, which brings the count back to 1.
    Make("Live");
    RunPasses(1);
    EXPECT_EQ(CraftingEffectController::RegisteredCount(), 1u) << "only the live one is left";
    // The count was 1 before as well, so the identity of the remaining entry has to be checked
    // too.
    EXPECT_TRUE(CraftingEffectController::IsRegistered(*platform::FindObjectOfType<CraftingEffect>()));
}

TEST_F(CraftingEffectTest, EachKindShowsItsPicture) {
    // Fire: the light's object is on, the light off until the fire burns.
    auto& fire = Make<game::CraftingEffectFire>();
    platform::GameObject& flames = platform::GameObject::Create("Flames");
    auto& particles = flames.AddComponent<platform::ParticleSystem>();
    particles.Stop();  // it played on awake
    platform::GameObject& lampObject = platform::GameObject::Create("Lamp");
    auto& lamp = lampObject.AddComponent<platform::Light>();
    // Switched off so that Awake has something to change: it must activate the object and leave
    // the light itself off.
    lampObject.SetActive(false);
    fire.particles = &particles;
    fire.light = &lamp;
    // Called by hand, because the particles and the light were assigned after Make had already
    // added the component.
    fire.Awake();
    EXPECT_TRUE(lampObject.ActiveSelf());
    EXPECT_FALSE(lamp.Enabled());
    fire.SetState(Snapshot(1, 0, 10, 60));
    fire.Refresh();
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_TRUE(lamp.Enabled());
    // One unit of 60 s is used up now. The clock stays here for the rest of the test, so the
    // dryers below are looked at 60 s after the start.
    now = kStart + 60;
    fire.Refresh();
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_FALSE(lamp.Enabled());

    // Meat dryer: shown while anything is in the station.
    auto& dryer = Make<game::CraftingEffectMeatDryer>();
    platform::GameObject& meat = platform::GameObject::Create("Meat");
    dryer.target = &meat;
    dryer.Refresh();
    EXPECT_FALSE(meat.ActiveSelf()) << "no snapshot";
    // No inputs and 2 finished items: nothing is being crafted, yet the meat shows, because this
    // kind goes by the contents and not by the running round.
    dryer.SetState(Snapshot(0, 2, 10, 60));
    dryer.Refresh();
    EXPECT_TRUE(meat.ActiveSelf()) << "an output waits";
    dryer.SetState(Snapshot(0, 0, 10, 60));
    dryer.Refresh();
    EXPECT_FALSE(meat.ActiveSelf());

    // Skin dryer: only the main product's object.
    auto& skins = Make<game::CraftingEffectSkinDryer>();
    platform::GameObject& fox = platform::GameObject::Create("Fox");
    platform::GameObject& wolf = platform::GameObject::Create("Wolf");
    // Each entry ties a product id to an object. Snapshot produces id 21, so the fox is the match
    // and the wolf must stay hidden.
    skins.items = {{"fox", 21, &fox}, {"wolf", 22, &wolf}};
    skins.Refresh();
    EXPECT_FALSE(fox.ActiveSelf());
    EXPECT_FALSE(wolf.ActiveSelf());
    // The single unit has already run out on the clock, and the fox still shows: the picture
    // follows the product in the snapshot.
    skins.SetState(Snapshot(1, 0, 10, 60));
    skins.Refresh();
    EXPECT_TRUE(fox.ActiveSelf());
    EXPECT_FALSE(wolf.ActiveSelf());
}

// Ripe is the slot's count plus the finished units times the amount per unit, and growing is what
// the remaining units will give. At 60 s one of three units is done: 1 + 1 * 2 = 3 ripe and 2 * 2
// = 4 growing.
TEST_F(CraftingEffectTest, TheGardenCountsRipeAndGrowingAndRebuildsOnlyOnChange) {
    auto& garden = Make<game::CraftingEffectGarden>();
    // No objects are assigned to the entry, so the test goes by the counts the garden reports.
    garden.items = {{"carrot", 21, nullptr, nullptr, {}}};
    struct Case {
        std::int32_t after;
        std::uint32_t ripe, growing;
        int rebuilds;
    };
    // Slot holds 1, 2 per unit, inputs for 3 units, 60 s a unit.
    garden.SetState(Snapshot(3, 1, 20, 60, 2));
    // The rebuild numbers are running totals. At 30 s no unit has finished, so the total stays at
    // 1. At 300 s five units of time have passed but the inputs end at three, so ripe stays at 7
    // and nothing is rebuilt.
    const Case cases[] = {{0, 1, 6, 1}, {30, 1, 6, 1}, {60, 3, 4, 2}, {180, 7, 0, 3}, {300, 7, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        now = kStart + c.after;
        garden.Refresh();
        EXPECT_EQ(garden.ShownId(), 21u);
        EXPECT_EQ(garden.ShownRipe(), c.ripe);
        EXPECT_EQ(garden.ShownGrowing(), c.growing);
        EXPECT_EQ(garden.Rebuilds(), c.rebuilds);
    }
    // Taking the snapshot away must clear what was shown before. The three values are unsigned, so
    // a sum of 0 means that each of them is 0.
    garden.SetState(std::nullopt);
    garden.Refresh();
    EXPECT_EQ(garden.ShownRipe() + garden.ShownGrowing() + garden.ShownId(), 0u);
}

} // namespace
} // namespace craftingeffecttest
