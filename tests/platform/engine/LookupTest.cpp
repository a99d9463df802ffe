// Component look-ups, finding by type and SendMessage.

#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

struct IDamageable {
    virtual ~IDamageable() = default;
    virtual void Hit() = 0;
};

class Zombie : public Behaviour, public IDamageable {
    HF_TYPE_BODY(Zombie)
public:
    int hits = 0;
    MessageArg lastArg;
    void Hit() override { ++hits; }
    void Shout(const MessageArg& arg) { lastArg = arg; }
};
HF_TYPE(Zombie, "Tests.Engine.Zombie", HF_BASES(Behaviour))

class Crawler : public Zombie {
    HF_TYPE_BODY(Crawler)
};
HF_TYPE(Crawler, "Tests.Engine.Crawler", HF_BASES(Zombie))

namespace {

using Lookups = TestWorld;

TEST_F(Lookups, ByInterfaceThroughChildrenAndParents) {
    GameObject& root = GameObject::Create("Root");
    GameObject& mid = GameObject::Create("Mid");
    GameObject& leaf = GameObject::Create("Leaf");
    mid.GetTransform().SetParent(&root.GetTransform());
    leaf.GetTransform().SetParent(&mid.GetTransform());
    auto& zombie = leaf.AddComponent<Zombie>();
    auto& top = root.AddComponent<Crawler>();

    EXPECT_EQ(leaf.GetComponent<IDamageable>(), &zombie);
    EXPECT_EQ(root.GetComponentInChildren<Zombie>(), &top) << "self first";
    EXPECT_EQ(mid.GetComponentInChildren<IDamageable>(), &zombie);
    EXPECT_EQ(leaf.GetComponentInParent<Crawler>(), &top);
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>().size(), 2u);

    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>(true).size(), 2u);
    EXPECT_EQ(leaf.GetComponentInParent<Zombie>(), &top) << "inactive objects on the way are skipped";
    EXPECT_EQ(leaf.GetComponentInParent<Zombie>(true), &zombie);
}

TEST_F(Lookups, FindObjectOfTypeSeesActiveObjectsUnlessAsked) {
    GameObject& hidden = GameObject::Create("Hidden");
    auto& sleeping = hidden.AddComponent<Zombie>();
    hidden.SetActive(false);
    EXPECT_EQ(FindObjectOfType<Zombie>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Zombie>(true), &sleeping);
    auto& awake = GameObject::Create("Awake").AddComponent<Crawler>();
    EXPECT_EQ(FindObjectOfType<IDamageable>(), &awake);
    EXPECT_EQ(FindObjectsOfType<Zombie>(true).size(), 2u);
}

TEST_F(Lookups, SendMessageReachesEveryReceiverIncludingDisabledOnes) {
    ComponentRegistry::RegisterMessage<Zombie>("Hit", &Zombie::Hit);
    ComponentRegistry::RegisterMessage<Zombie>("Shout", &Zombie::Shout);
    GameObject& go = GameObject::Create("Horde");
    auto& first = go.AddComponent<Zombie>();
    auto& second = go.AddComponent<Crawler>();
    second.SetEnabled(false);
    go.SendMessage("Hit");
    go.SendMessage("Shout", MessageArg{7});
    go.SendMessage("NobodyListens");
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1) << "inherited receiver, disabled component";
    EXPECT_EQ(std::get<int>(second.lastArg), 7);
}

TEST_F(Lookups, FindSkipsInactiveObjects) {
    GameObject& a = GameObject::Create("Same");
    GameObject& b = GameObject::Create("Same");
    a.SetActive(false);
    EXPECT_EQ(GameObject::Find("Same"), &b);
    a.SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(Lookups, FindFollowsPaths) {
    GameObject& body = GameObject::Create("Body");
    GameObject& arm = GameObject::Create("Arm");
    GameObject& hand = GameObject::Create("Hand");
    arm.GetTransform().SetParent(&body.GetTransform());
    hand.GetTransform().SetParent(&arm.GetTransform());
    EXPECT_EQ(GameObject::Find("Arm/Hand"), &hand);
    EXPECT_EQ(GameObject::Find("/Body/Arm/Hand"), &hand);
    EXPECT_EQ(GameObject::Find("/Arm/Hand"), nullptr) << "Arm is not a root";
    hand.SetActive(false);
    EXPECT_EQ(GameObject::Find("Body/Arm/Hand"), nullptr);
}

}  // namespace
}  // namespace platform::testing
