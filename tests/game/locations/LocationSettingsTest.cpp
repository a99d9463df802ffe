// The location root: the enemy registry and its events, HasLiveEnemies, the
// interactables registry, the ready and closed events, the selection marker,
// and the answers of the interactable base.
#include <gtest/gtest.h>

#include "game/locations/pickups/OneTouchPickups.h"
#include "game/actors/ai/MeleeEnemyAI.h"
#include "game/actors/character/EnemyCharacter.h"
#include "game/locations/root/SelectionMarkerController.h"
#include "platform/engine/Renderer.h"
#include "tests/game/locations/LocationWorld.h"

namespace locationstest {
namespace {

// Writes each registry event as a sign and a name, so one list shows both what happened and in
// which order. Text is kept rather than pointers because the enemies may be destroyed before the
// comparison. The name is read while the event is raised, so a removed enemy's GameObject must
// still be reachable at that moment.
class EnemyEvents : public platform::Object {
    HF_TYPE_BODY(EnemyEvents)
public:
    std::vector<std::string> seen;
    void OnAdded(game::BaseCharacterController& e) { seen.push_back("+" + e.GetGameObject().Name()); }
    void OnRemoved(game::BaseCharacterController& e) { seen.push_back("-" + e.GetGameObject().Name()); }
};
HF_TYPE(EnemyEvents, "Tests.Locations.EnemyEvents", HF_BASES(platform::Object))

class LocationSettingsTest : public LocationWorld {
protected:
    LocationSettingsTest() {
        game::LocationSettings::EnemyAdded().Add({&events, &EnemyEvents::OnAdded});
        game::LocationSettings::EnemyRemoved().Add({&events, &EnemyEvents::OnRemoved});
    }
    // The enemy events are static: without this, they would keep the address of a log that dies
    // with the fixture.
    ~LocationSettingsTest() override {
        game::LocationSettings::EnemyAdded().RemoveTarget(&events);
        game::LocationSettings::EnemyRemoved().RemoveTarget(&events);
    }
    // An enemy with its AI, which is added in the set-up callback. It joins the registry by
    // itself, and has done so by the time this returns, so callers need neither RegisterEnemy nor
    // a Step.
    game::EnemyCharacter& Enemy(const std::string& name) {
        return Spawn<game::EnemyCharacter>(
            name, {}, [](game::EnemyCharacter& e) { e.GetGameObject().AddComponent<game::MeleeEnemyAI>(); });
    }
    // A plain character does not join the registry on its own, so it is registered by hand. It
    // stands for entries that are alive and listed but do not count as live enemies.
    game::BaseCharacterController& Turret(const std::string& name) {
        auto& t = Spawn<game::BaseCharacterController>(name);
        Root().RegisterEnemy(t);
        return t;
    }
    EnemyEvents events;
};

TEST_F(LocationSettingsTest, EnemyRegistryEvents) {
    struct Case {
        const char* name;
        std::function<void()> run;
        std::vector<std::string> seen;
    };
    const std::vector<Case> cases = {
        {"an enemy that dies and is destroyed is removed once",
         [&] {
             // The death already raises the removal. Destroying the body and then the root must
             // add nothing, so only one "-Z" follows the "+Z".
             auto& z = Enemy("Z");
             z.Die();
             platform::Destroy(z.GetGameObject());
             Step();
             platform::Destroy(Root().GetGameObject());
             Step();
         },
         {"+Z", "-Z"}},
        {"registered twice: added twice, cleared twice",
         [&] {
             auto& z = Enemy("Z");
             // The enemy has registered itself already, so this makes a second entry. The registry
             // does not merge duplicates: closing the root raises one removal for each entry.
             Root().RegisterEnemy(z);
             platform::Destroy(Root().GetGameObject());
             Step();
         },
         {"+Z", "+Z", "-Z", "-Z"}},
        {"unregistering a stranger raises nothing",
         [&] {
             auto& z = Spawn<game::BaseCharacterController>("Stranger");
             Root().UnregisterEnemy(z);
         },
         {}},
        {"removal by predicate in registry order",
         [&] {
             Enemy("A");
             Enemy("B");
             Enemy("C");
             // The predicate picks the entries to remove, not those to keep: A and C match and
             // leave in the order they joined, while B stays without an event.
             Root().RemoveEnemiesWhere(
                 [](game::BaseCharacterController& e) { return e.GetGameObject().Name() != "B"; });
         },
         {"+A", "+B", "+C", "-A", "-C"}},
    };
    for (const Case& c : cases) {
        events.seen.clear();
        // Only the cases that destroyed their root need a new one; the removal case runs on the
        // root that the stranger case left. The pointer is replaced too, since the old one refers
        // to a destroyed component.
        if (!game::LocationSettings::Instance())
            root = &platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
        c.run();
        EXPECT_EQ(events.seen, c.seen) << c.name;
    }
}

TEST_F(LocationSettingsTest, HasLiveEnemies) {
    struct Case {
        const char* name;
        std::function<void()> fill;
        bool live;
    };
    const std::vector<Case> cases = {
        {"empty", [] {}, false},
        {"only turrets and bots", [&] { Turret("Turret"), Turret("Bot"); }, false},
        {"only dead enemies", [&] { Enemy("Z").Die(); }, false},
        {"a live enemy", [&] { Enemy("Z"); }, true},
        {"a destroyed entry", [&] {
             auto& z = Enemy("Z");
             // Two entries for one enemy, which is then destroyed within the call and not at the
             // end of a frame. The question is asked straight after, so a destroyed entry must not
             // be taken for a live one.
             Root().RegisterEnemy(z);
             platform::DestroyImmediate(z.GetGameObject());
         }, false},
    };
    for (const Case& c : cases) {
        // Destroy takes effect during the Step, so the old root is gone before the new one is made
        // and each case starts with an empty registry.
        platform::Destroy(Root().GetGameObject());
        Step();
        root = &platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
        c.fill();
        EXPECT_EQ(Root().HasLiveEnemies(), c.live) << c.name;
    }
}

TEST_F(LocationSettingsTest, EnemiesGetTheLocationsArmourBonus) {
    // Set before the spawn, because the armour is read as soon as the helper returns.
    Root().EnemyArmorBonus = 7;
    EXPECT_EQ(Enemy("Z").Armor, 7);
}

TEST_F(LocationSettingsTest, InteractablesRegisterOnTheirFirstFrameAndLeaveWhenDestroyed) {
    auto& walkie = Spawn<game::WalkieObject>("Walkie");
    // No Step is needed first: Spawn returns after the object's first frame, in which it
    // registers.
    ASSERT_EQ(Root().Interactables().size(), 1u);
    EXPECT_EQ(Root().Interactables()[0].Get(), &walkie);
    platform::Destroy(walkie.GetGameObject());
    Step();
    EXPECT_TRUE(Root().Interactables().empty());
    // Destroyed after the root is gone: nothing fails.
    auto& late = Spawn<game::WalkieObject>("Late");
    platform::Destroy(Root().GetGameObject());
    Step();
    platform::Destroy(late.GetGameObject());
    Step();
    EXPECT_EQ(game::LocationSettings::Instance(), nullptr);
}

TEST_F(LocationSettingsTest, ReadyOneFrameAfterTheFirstFrameAndClosedWhenDestroyed) {
    platform::Destroy(Root().GetGameObject());
    Step();
    // The fixture's root and its destruction have raised these events too, so the counts restart
    // here and cover only the new root.
    log.ready = log.closed = 0;
    root = &platform::GameObject::Create("Location").AddComponent<game::LocationSettings>();
    Step();  // the first frame
    EXPECT_EQ(log.ready, 0);
    Step();
    EXPECT_EQ(log.ready, 1);
    platform::Destroy(Root().GetGameObject());
    Step();
    EXPECT_EQ(log.closed, 1);
    EXPECT_EQ(game::LocationSettings::Instance(), nullptr);
}

TEST_F(LocationSettingsTest, ASecondRootReplacesTheFirst) {
    game::LocationSettings* first = root;
    // The first root is destroyed by the time of the check, so its raw pointer may no longer be
    // followed; the weak reference turns null instead.
    platform::WeakRef<game::LocationSettings> watched(first);
    auto& second = platform::GameObject::Create("Location2").AddComponent<game::LocationSettings>();
    Step();
    EXPECT_EQ(game::LocationSettings::Instance(), &second);
    EXPECT_FALSE(watched.Get());
}

TEST_F(LocationSettingsTest, SelectionMarker) {
    struct Case {
        const char* name;
        bool withSprite;
        std::function<void(game::SelectionMarkerController&)> run;
        bool visible;
    };
    // Hide is lasting: a later SetState(true) does not bring the marker back.
    const std::vector<Case> cases = {
        {"shown", true, [](auto& m) { m.SetState(true); }, true},
        {"hidden then shown stays hidden", true, [](auto& m) { m.Hide(); m.SetState(true); }, false},
        {"no sprite: nothing", false, [](auto& m) { m.SetState(true); }, false},
    };
    for (const Case& c : cases) {
        platform::GameObject& go = platform::GameObject::Create("Marked");
        // Kept inactive while it is put together, so that the marker component starts with its
        // child sprite already in place.
        go.SetActive(false);
        if (c.withSprite) {
            platform::GameObject& child = platform::GameObject::Create("Marker");
            child.GetTransform().SetParent(&go.GetTransform());
            // The sprite starts disabled, so a visible marker can only be the result of SetState.
            child.AddComponent<platform::SpriteRenderer>().SetEnabled(false);
        }
        auto& marker = go.AddComponent<game::SelectionMarkerController>();
        go.SetActive(true);
        c.run(marker);
        EXPECT_EQ(marker.Visible(), c.visible) << c.name;
    }
}

TEST_F(LocationSettingsTest, InteractableBaseAnswers) {
    auto& plain = Spawn<game::WalkieObject>("SceneName");
    // With no stored name, Name() falls back to the GameObject's name, while the use event below
    // passes on the stored one as it is.
    EXPECT_EQ(plain.Name(), "SceneName");
    plain.Interact();
    EXPECT_EQ(log.used, (std::vector<std::string>{""})) << "the event carries the stored, empty name";

    const auto& tools = plain.RequiredTools();
    EXPECT_EQ(tools, (std::vector<game::ToolKind>{game::ToolKind::None}));
    // Compares addresses, not contents: the getter must return a reference to one lasting array,
    // not build a new one for each call.
    EXPECT_EQ(&plain.RequiredTools(), &tools) << "the same array every time";

    struct Case {
        const char* name;
        bool usable;
        game::InteractionKind type;
        bool canInteract;
    };
    // Both conditions must hold: the object is still usable and its type is not None. The last two
    // cases each break one of them. A new object per case keeps the fields from carrying over.
    for (const Case& c : {Case{"usable pickup", true, game::InteractionKind::PickUp, true},
                          Case{"type None", true, game::InteractionKind::None, false},
                          Case{"spent", false, game::InteractionKind::PickUp, false}}) {
        auto& w = Spawn<game::WalkieObject>("W");
        w.usable = c.usable;
        w.interactionType = c.type;
        EXPECT_EQ(w.CanInteract(), c.canInteract) << c.name;
    }
}

} // namespace
} // namespace locationstest
