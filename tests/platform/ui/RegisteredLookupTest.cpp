// The canvas and raycaster look-ups read each type's live-instance list instead
// of walking the scene; they must give exactly what the walk gives, in its
// order, however the scene was built or changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/detail/Lookup.h"
#include "platform/ui/events/Raycasters.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

class RegisteredLookup : public TestWorld {
protected:
    GameObject& Make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& go = GameObject::Create(name);
        if (parent) go.GetTransform().SetParent(&parent->GetTransform(), false);
        return go;
    }

    template <class T>
    static std::vector<std::string> Names(const std::vector<T*>& items) {
        std::vector<std::string> names;
        for (const T* item : items) names.push_back(item->Name());
        return names;
    }

    // Both look-ups, each as the names it finds in order.
    void ExpectSameAsTheWalk(const std::vector<std::string>& canvases) {
        EXPECT_EQ(Names(detail::AllRegistered<Canvas>()), canvases);
        EXPECT_EQ(Names(detail::AllRegistered<Canvas>()), Names(detail::AllOfType<Canvas>()));
        EXPECT_EQ(Names(detail::AllRegistered<GraphicRaycaster>()), Names(detail::AllOfType<GraphicRaycaster>()));
        EXPECT_EQ(Names(detail::AllRegistered<PhysicsRaycaster>()), Names(detail::AllOfType<PhysicsRaycaster>()));
    }
};

TEST_F(RegisteredLookup, FollowsTheWalkThroughNestingSiblingMovesInactivityCopiesAndDestruction) {
    // Made in an order unlike the hierarchy's, so creation order cannot pass for it.
    GameObject& b = Make("B");
    GameObject& a = Make("A");
    a.GetTransform().SetAsFirstSibling();
    GameObject& a2 = Make("A2", &a);
    GameObject& a1 = Make("A1", &a);
    a1.GetTransform().SetAsFirstSibling();
    for (GameObject* go : {&b, &a2, &a1, &a}) {
        go->AddComponent<Canvas>();
        go->AddComponent<GraphicRaycaster>();
    }
    b.AddComponent<PhysicsRaycaster>();
    Step();
    ExpectSameAsTheWalk({"A", "A1", "A2", "B"});

    a2.GetTransform().SetAsFirstSibling();
    ExpectSameAsTheWalk({"A", "A2", "A1", "B"});

    a.SetActive(false);
    ExpectSameAsTheWalk({"B"});
    a.SetActive(true);
    a1.SetActive(false);
    ExpectSameAsTheWalk({"A", "A2", "B"});

    // Kept across scene loads: it joins the scene the walk reaches last.
    DontDestroyOnLoad(a);
    ExpectSameAsTheWalk({"B", "A", "A2"});

    GameObject& copy = Instantiate(b);
    ExpectSameAsTheWalk({"B", "B(Clone)", "A", "A2"});

    Destroy(b);
    Step();
    ExpectSameAsTheWalk({"B(Clone)", "A", "A2"});

    a2.GetTransform().SetParent(&copy.GetTransform(), false);
    ExpectSameAsTheWalk({"B(Clone)", "A2", "A"});
}

TEST_F(RegisteredLookup, AComponentOnAnInactiveObjectOrNotYetPlacedIsNotFound) {
    GameObject& hidden = Make("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Canvas>();
    Canvas loose;  // never added to an object: the walk cannot meet it
    ExpectSameAsTheWalk({});
}

}  // namespace
}  // namespace platform::testing
