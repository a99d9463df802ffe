// Copies of objects and prefabs.

#include "platform/assets/Resources.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneManager.h"
#include "tests/platform/engine/TestComponents.h"

namespace platform::testing {
namespace {

using Calls = std::vector<std::string>;

class Copies : public TestWorld {
protected:
    // Copying a component needs its type to be registered, as the test with the unregistered type
    // shows; prefabs and scenes name their components by registered type as well.
    void SetUp() override { RegisterTestComponents(); }
};

// Sets up one reference of each sort: a weak one and a raw pointer into the copied hierarchy, and
// a weak one to an object outside it. The copy must point to its own panel for the first two and
// to the same outside object for the third.
TEST_F(Copies, CopyFieldsRemapInnerReferencesAndWakeBeforeReturning) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& original = GameObject::Create("Gate");
    original.SetTag("Gate");
    original.GetTransform().SetPosition(Vector3(4, 0, 0));
    GameObject& panel = GameObject::Create("Panel");
    panel.GetTransform().SetParent(&original.GetTransform());
    // Gives the copy an inactive child, to show that copying carries the flag over instead of
    // waking the child.
    panel.SetActive(false);
    auto& door = AddProbe<Door>(original, record, "door");
    door.speed = 7;
    door.label = "main";
    door.target = WeakRef<GameObject>(panel);
    auto& panelDoor = panel.AddComponent<Door>();
    door.partner = &panelDoor;
    auto& outer = panel.AddComponent<Door>();
    outer.target = WeakRef<GameObject>(outside);
    // Forgets the original's own Awake and OnEnable, so that what is recorded next comes from the
    // copy.
    record.Clear();

    Probe::nextRecord = &record;  // the copies record too
    GameObject& copy = Instantiate(original);
    // The pointer is static and would carry over to probes made later, so it is reset as soon as
    // the copy exists.
    Probe::nextRecord = nullptr;
    EXPECT_EQ(record.calls, (Calls{"Gate(Clone).Awake", "Gate(Clone).OnEnable"})) << "the copy's batch ran";
    EXPECT_EQ(copy.Name(), "Gate(Clone)");
    EXPECT_EQ(copy.Tag(), "Gate");
    EXPECT_NEAR(copy.GetTransform().Position().x, 4.0f, 1e-5f);
    Transform* copiedPanel = copy.GetTransform().Find("Panel");
    ASSERT_NE(copiedPanel, nullptr);
    EXPECT_FALSE(copiedPanel->GetGameObject().ActiveSelf()) << "active flags are kept";
    auto* copiedDoor = copy.GetComponent<Door>();
    ASSERT_NE(copiedDoor, &door);
    EXPECT_FLOAT_EQ(copiedDoor->speed, 7);
    EXPECT_EQ(copiedDoor->label, "main");
    EXPECT_EQ(copiedDoor->target.Get(), &copiedPanel->GetGameObject()) << "inner reference remapped";
    EXPECT_EQ(copiedDoor->partner, copiedPanel->GetGameObject().GetComponent<Door>());
    auto copiedPanelDoors = copiedPanel->GetGameObject().GetComponents<Door>();
    ASSERT_EQ(copiedPanelDoors.size(), 2u);
    // Components keep the order in which they were added, so index 1 is the copy of outer.
    EXPECT_EQ(copiedPanelDoors[1]->target.Get(), &outside) << "outer reference kept";
    EXPECT_EQ(copy.GetScene(), SceneManager::GetActiveScene());
}

// Instantiating through a component copies its whole object and hands back the matching component
// of the copy. The local position (1, 0, 0) is kept under the holder at (0, 10, 0), which puts the
// copy at (1, 10, 0) in the world.
TEST_F(Copies, CopyingAComponentReturnsTheCopysComponentUnderTheParent) {
    GameObject& holder = GameObject::Create("Holder");
    holder.GetTransform().SetPosition(Vector3(0, 10, 0));
    GameObject& original = GameObject::Create("Item");
    original.GetTransform().SetLocalPosition(Vector3(1, 0, 0));
    auto& door = original.AddComponent<Door>();
    Door& copy = Instantiate(door, &holder.GetTransform());
    EXPECT_NE(&copy, &door);
    EXPECT_EQ(copy.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_NEAR(copy.GetTransform().LocalPosition().x, 1.0f, 1e-5f) << "the local pose is kept under a parent";
    EXPECT_NEAR(copy.GetTransform().Position().y, 10.0f, 1e-5f);
}

TEST_F(Copies, UnregisteredComponentTypesAreReported) {
    struct Loose : Behaviour {
        // Takes an argument, so the type has no default constructor and the test has to hand over
        // a finished instance below.
        explicit Loose(int) {}
    };
    ExpectError("Cannot copy component");
    GameObject& original = GameObject::Create("Odd");
    original.AddComponent(std::make_unique<Loose>(1), nullptr, 0);
    Probe::nextRecord = &record;  // the copies record too
    GameObject& copy = Instantiate(original);
    Probe::nextRecord = nullptr;
    // The copy is still made and returned; it just lacks the component that could not be copied.
    EXPECT_EQ(copy.GetComponent<Loose>(), nullptr);
}

class Prefabs : public TestWorld {
protected:
    // Starts the engine on a small test pack, which supplies the prefab and the scene used below.
    Prefabs() : TestWorld(DataPath("scenes/pack")) {}
    void SetUp() override { RegisterTestComponents(); }
};

TEST_F(Prefabs, LoadThroughResourcesAndInstantiate) {
    auto* prefab = Resources::Load<Prefab>("Props/Crate");
    ASSERT_NE(prefab, nullptr);
    GameObject* crate = Instantiate(*prefab, Vector3(0, 0, 2), Quaternion::Identity());
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name(), "Crate(Clone)");
    EXPECT_NEAR(crate->GetTransform().Position().z, 2.0f, 1e-5f);
    auto* door = crate->GetComponent<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_FLOAT_EQ(door->speed, 3);
    // The prefab file refers to the lid by id. In the instance this must have become a pointer to
    // the instance's own child, which the parent check below confirms.
    ASSERT_NE(door->target.Get(), nullptr);
    EXPECT_EQ(door->target->Name(), "Lid");
    EXPECT_EQ(door->target->GetTransform().Parent(), &crate->GetTransform());
}

// The scene places the same prefab twice, once as it is and once with overrides. The plain crate
// keeps speed 3 while the big one gets 9, so an override must not leak into the shared prefab or
// the other instance.
TEST_F(Prefabs, SceneNodesInstantiatePrefabsWithOverrides) {
    AsyncOperation* op = SceneManager::LoadSceneAsync("Yard");
    ASSERT_NE(op, nullptr);
    // Loading is asynchronous: frames have to run before the objects can be found, and the
    // assertion stops the test if the load doesn't finish.
    ASSERT_TRUE(engine.RunUntil([op] { return op->isDone; }, 10));
    EXPECT_FALSE(op->failed);
    GameObject* plain = GameObject::Find("Crate");
    GameObject* big = GameObject::Find("BigCrate");
    // Both pointers are dereferenced from here on, so the test has to stop if either is null.
    ASSERT_TRUE(plain && big);
    EXPECT_FLOAT_EQ(plain->GetComponent<Door>()->speed, 3);
    auto* bigDoor = big->GetComponent<Door>();
    EXPECT_FLOAT_EQ(bigDoor->speed, 9);
    EXPECT_EQ(bigDoor->label, "crate") << "fields not overridden stay the prefab's";
    EXPECT_EQ(bigDoor->target.Get(), GameObject::Find("Anchor")) << "override references use the scene's ids";
    EXPECT_NEAR(big->GetTransform().Position().x, 5.0f, 1e-5f);
    Transform* lid = big->GetTransform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_FALSE(lid->GetGameObject().ActiveSelf());
    // Both crates have a child called "Lid", and the plain one's door must point to its own. An id
    // table shared between instances could mix them up.
    EXPECT_EQ(plain->GetComponent<Door>()->target.Get(), &plain->GetTransform().Find("Lid")->GetGameObject())
        << "each instance resolves its own ids";
}

}  // namespace
}  // namespace platform::testing
