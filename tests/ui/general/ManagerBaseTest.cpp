/*
 * Checks how instance() resolves a ManagerBase component as scene objects come and go. The tests
 * build objects in a TestWorld, then compare the returned pointer after creation, deferred or
 * immediate destruction, and deactivation. An early null answer must not stick, so the lookup is
 * repeated after the scene changes.
 */
#include "ui/general/ManagerBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace game::general {
namespace {

class SampleManager : public ManagerBase<SampleManager> {
    HF_TYPE_BODY(SampleManager)
public:
    int created = 0;

protected:
    // Counts creation callbacks; the first test expects exactly one by the time AddComponent
    // returns.
    void OnCreated() override { ++created; }
};
HF_TYPE(SampleManager, "Tests.Game.Ui.SampleManager", HF_BASES(platform::Behaviour))

class ManagerBaseTest : public platform::testing::TestWorld {};

TEST_F(ManagerBaseTest, AbsentIsNullAndALaterManagerIsFoundOnTheNextAccess) {
    EXPECT_EQ(SampleManager::instance(), nullptr);
    SampleManager& made = platform::GameObject::Create("_Managers").AddComponent<SampleManager>();
    EXPECT_EQ(made.created, 1);
    EXPECT_EQ(SampleManager::instance(), &made);
}

TEST_F(ManagerBaseTest, ADestroyedManagerIsReplacedByTheNextOrByNone) {
    SampleManager& first = platform::GameObject::Create("First").AddComponent<SampleManager>();
    SampleManager& second = platform::GameObject::Create("Second").AddComponent<SampleManager>();
    ASSERT_EQ(SampleManager::instance(), &first);

    platform::Destroy(first.GetGameObject());
    EXPECT_EQ(SampleManager::instance(), &first) << "a destroyed object lives until the end of the frame";
    Step();
    EXPECT_EQ(SampleManager::instance(), &second);

    platform::DestroyImmediate(second.GetGameObject());
    EXPECT_EQ(SampleManager::instance(), nullptr);
}

TEST_F(ManagerBaseTest, AnInactiveManagerIsNotFound) {
    platform::GameObject& object = platform::GameObject::Create("Off");
    // Switched off before the component is added, so the manager has not been active when
    // instance() is first asked. Switching the object on is then enough for it to be found.
    object.SetActive(false);
    object.AddComponent<SampleManager>();
    EXPECT_EQ(SampleManager::instance(), nullptr);
    object.SetActive(true);
    EXPECT_NE(SampleManager::instance(), nullptr);
}

}  // namespace
}  // namespace game::general
