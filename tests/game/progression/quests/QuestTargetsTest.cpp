// The quest target registry: the nearest marked object per key, markers that
// join and leave with their enabled state, and markers that were enabled
// before the registry was injected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/quests/targets/QuestTarget.h"
#include "game/progression/quests/targets/QuestTargetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace {

using game::QuestTarget;
using game::QuestTargetController;

// Builds its scene from one registry and a few markers, and compares the object names FindNearest
// leads to, so a failure shows which marker won. Each test makes its controller at the moment it
// needs it, since joining before and after injection are separate cases.
class QuestTargetsTest : public platform::testing::TestWorld {
protected:
    QuestTargetController& MakeController() {
        auto& controller = platform::GameObject::Create("QuestTargets").AddComponent<QuestTargetController>();
        // Inject is called by hand. Once it returns, the tests count on Instance() giving this
        // controller and on markers enabled earlier having joined.
        controller.Inject();
        return controller;
    }
    static QuestTarget& Marker(const std::string& name, platform::Vector3 at, std::vector<std::string> keys) {
        platform::GameObject& object = platform::GameObject::Create(name);
        // The object stays inactive until its position and keys are set, so the marker is first
        // enabled with its keys in place. On an active object it could be enabled while its key
        // list was still empty.
        object.SetActive(false);
        object.GetTransform().SetPosition(at);
        auto& target = object.AddComponent<QuestTarget>();
        target.keys = std::move(keys);
        object.SetActive(true);
        return target;
    }
    static std::string Name(const platform::Transform* transform) {
        // A null transform becomes "none", so a missing target compares as plain text.
        return transform ? transform->GetGameObject().Name() : "none";
    }
};

TEST_F(QuestTargetsTest, NearestMarkerOfTheKeyWinsAndFirstOfEqualsStays) {
    QuestTargetController& controller = MakeController();
    ASSERT_EQ(QuestTargetController::Instance(), &controller);
    // Far is marked first yet loses from the origin, 10 against 4, so marking order decides
    // between equal distances only. From x = 9 it wins, 1 away against about 9.8 for the other
    // two.
    Marker("Far", {10, 0, 0}, {"zombie"});
    Marker("Near", {0, 0, 4}, {"zombie", "dog"});
    Marker("Twin", {0, 0, -4}, {"zombie"});
    // Dog is 3 from the origin and Near is 4. From z = 3, Near is 1 away and Dog about 4.2, so the
    // answer for one key changes with the position asked from.
    Marker("Dog", {-3, 0, 0}, {"dog"});
    struct Case {
        std::string key;
        platform::Vector3 from;
        std::string nearest;
    };
    for (const Case& c : std::vector<Case>{{"zombie", {0, 0, 0}, "Near"},   // 4 and 4: the first marked
                                           {"zombie", {9, 0, 0}, "Far"},
                                           {"dog", {0, 0, 0}, "Dog"},
                                           {"dog", {0, 0, 3}, "Near"},
                                           {"bandit", {0, 0, 0}, "none"},
                                           {"", {0, 0, 0}, "none"}})
        EXPECT_EQ(Name(controller.FindNearest(c.key, c.from)), c.nearest) << c.key << " " << c.from.z;
}

TEST_F(QuestTargetsTest, DisabledOrDestroyedMarkersStopBeingTargets) {
    QuestTargetController& controller = MakeController();
    QuestTarget& far = Marker("Far", {10, 0, 0}, {"zombie"});
    QuestTarget& near = Marker("Near", {4, 0, 0}, {"zombie"});
    EXPECT_EQ(Name(controller.FindNearest("zombie", {0, 0, 0})), "Near");
    near.GetGameObject().SetActive(false);
    EXPECT_EQ(Name(controller.FindNearest("zombie", {0, 0, 0})), "Far");
    near.GetGameObject().SetActive(true);
    EXPECT_EQ(controller.Targets("zombie").size(), 2u) << "a marker joins once however often it is enabled";
    // Two more ways to leave: the component switched off on an active object, and the whole object
    // destroyed, which is checked after a Step.
    far.SetEnabled(false);
    platform::Destroy(near.GetGameObject());
    Step();
    EXPECT_EQ(Name(controller.FindNearest("zombie", {0, 0, 0})), "none") << "an empty set gives none";
    controller.Remove("unknown", far.GetTransform());  // an unknown key changes nothing
    // Add works on the transform directly, so Far joins although its marker is disabled. The
    // second Add of the same pair leaves the size at 1.
    controller.Add("zombie", far.GetTransform());
    controller.Add("zombie", far.GetTransform());
    EXPECT_EQ(controller.Targets("zombie").size(), 1u);
}

TEST_F(QuestTargetsTest, MarkersEnabledBeforeTheRegistryJoinItWhenItIsInjected) {
    ASSERT_EQ(QuestTargetController::Instance(), nullptr);
    Marker("Early", {3, 0, 0}, {"zombie"});
    // LeftEarly at 1 and Gone at 2 are both nearer than Early at 3, so either would win below had
    // it wrongly joined.
    QuestTarget& leftEarly = Marker("LeftEarly", {1, 0, 0}, {"zombie"});
    QuestTarget& gone = Marker("Gone", {2, 0, 0}, {"zombie"});
    leftEarly.GetGameObject().SetActive(false);
    platform::Destroy(gone.GetGameObject());
    Step();
    QuestTargetController& controller = MakeController();
    EXPECT_EQ(Name(controller.FindNearest("zombie", {0, 0, 0})), "Early");
    EXPECT_EQ(controller.Targets("zombie").size(), 1u) << "only the markers still enabled join";
    leftEarly.GetGameObject().SetActive(true);
    EXPECT_EQ(Name(controller.FindNearest("zombie", {0, 0, 0})), "LeftEarly");

    // The registry gone, markers neither reach it nor fail.
    platform::Destroy(controller.GetGameObject());
    Step();
    EXPECT_EQ(QuestTargetController::Instance(), nullptr);
    leftEarly.GetGameObject().SetActive(false);
    leftEarly.GetGameObject().SetActive(true);
    // LeftEarly was switched off and on with no registry up, and still joins the next one. It wins
    // at 1 over Early at 3.
    QuestTargetController& second = MakeController();
    EXPECT_EQ(Name(second.FindNearest("zombie", {0, 0, 0})), "LeftEarly");
}

}  // namespace
