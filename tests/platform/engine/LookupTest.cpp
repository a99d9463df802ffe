// Component look-ups, finding by type and SendMessage.

#include <utility>
#include <vector>

#include "platform/engine/ObjectApi.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {

// A plain interface, neither a component nor a registered type. Look-ups through it have to work
// from the object's real C++ type.
struct IDamageable {
    virtual ~IDamageable() = default;
    virtual void Hit() = 0;
};

class Zombie : public Behaviour, public IDamageable {
    HF_TYPE_BODY(Zombie)
public:
    int hits = 0;
    // Keeps the latest argument, so a test can tell that the value arrived and not merely that the
    // method ran.
    MessageArg lastArg;
    void Hit() override { ++hits; }
    void Shout(const MessageArg& arg) { lastArg = arg; }
};
// Names Behaviour as the base and leaves IDamageable out, yet the finds below must still return a
// Zombie when asked for that interface.
HF_TYPE(Zombie, "Tests.Engine.Zombie", HF_BASES(Behaviour))

class Crawler : public Zombie {
    HF_TYPE_BODY(Crawler)
};
// Listing Zombie as a base matters to SendMessage too: receivers registered for Zombie must also
// answer on a Crawler.
HF_TYPE(Crawler, "Tests.Engine.Crawler", HF_BASES(Zombie))

namespace {

// A type that declares no TypeInfo of its own (it reports Zombie's) and takes
// on an interface its base lacks: the finds must still see it as both.
struct IArmoured {
    virtual ~IArmoured() = default;
};
class Brute : public Zombie, public IArmoured {};

// Many distinct types, more than a find's remembered answers can hold at once.
template <int N>
class Shambler : public Behaviour {};

// The fold adds one component per index, from left to right. Every index yields a separate
// Shambler type, so the object ends up with as many types as the sequence has entries.
template <int... N>
void AddShamblers(GameObject& go, std::integer_sequence<int, N...>) {
    (go.AddComponent<Shambler<N>>(), ...);
}

using Lookups = TestWorld;

// Builds the chain Root, Mid, Leaf with a Crawler at the top, a Zombie at the bottom and nothing
// in between, so a search from Mid has to travel to find a match.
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
    // A Crawler is a Zombie as well, so both ends of the chain count.
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>().size(), 2u);

    // Leaf keeps its own active flag but is inactive through its parent, which is enough to hide
    // its Zombie from searches that don't ask for inactive objects.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Zombie>(true).size(), 2u);
    EXPECT_EQ(leaf.GetComponentInParent<Zombie>(), &top) << "inactive objects on the way are skipped";
    // With inactive objects included the search begins at the leaf itself, so its own Zombie comes
    // before the Crawler at the root.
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
    // Counts the sleeping Zombie and the Crawler, since a derived type matches a find for its
    // base.
    EXPECT_EQ(FindObjectsOfType<Zombie>(true).size(), 2u);
}

TEST_F(Lookups, SendMessageReachesEveryReceiverIncludingDisabledOnes) {
    // Registration has to come before SendMessage. The two receivers differ in signature: Hit
    // takes no argument and Shout takes the message's argument.
    ComponentRegistry::RegisterMessage<Zombie>("Hit", &Zombie::Hit);
    ComponentRegistry::RegisterMessage<Zombie>("Shout", &Zombie::Shout);
    GameObject& go = GameObject::Create("Horde");
    auto& first = go.AddComponent<Zombie>();
    auto& second = go.AddComponent<Crawler>();
    second.SetEnabled(false);
    go.SendMessage("Hit");
    go.SendMessage("Shout", MessageArg{7});
    // A name with no receiver must pass without effect; the hit counts below stay at 1.
    go.SendMessage("NobodyListens");
    EXPECT_EQ(first.hits, 1);
    EXPECT_EQ(second.hits, 1) << "inherited receiver, disabled component";
    // std::get throws if the variant holds another type, so this also proves that the argument
    // arrived as an int.
    EXPECT_EQ(std::get<int>(second.lastArg), 7);
}

// The inactive object was created first, so returning the second shows that it was skipped. It is
// also the sole bearer of the tag, hence the null from FindWithTag.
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
    // Without a leading slash a path may begin at an object anywhere in the tree; with one, its
    // first name must be a root.
    EXPECT_EQ(GameObject::Find("Arm/Hand"), &hand);
    EXPECT_EQ(GameObject::Find("/Body/Arm/Hand"), &hand);
    EXPECT_EQ(GameObject::Find("/Arm/Hand"), nullptr) << "Arm is not a root";
    // Body and Arm remain active: an inactive object at the end of the path is enough for the find
    // to fail.
    hand.SetActive(false);
    EXPECT_EQ(GameObject::Find("Body/Arm/Hand"), nullptr);
}

TEST_F(Lookups, FindsMatchTheDynamicTypeNotTheDeclaredOne) {
    GameObject& go = GameObject::Create("Brute");
    auto& brute = go.AddComponent<Brute>();
    auto& plain = GameObject::Create("Plain").AddComponent<Zombie>();
    for (int pass = 0; pass < 2; ++pass) {  // the second pass answers from what the first saw
        EXPECT_EQ(FindObjectOfType<IArmoured>(), &brute) << pass;
        EXPECT_EQ(FindObjectsOfType<Brute>(), std::vector<Brute*>{&brute}) << pass;
        // Both objects report Zombie's type information, so answers remembered by that alone would
        // confuse them. The Zombie find must list both, while the IArmoured look-ups must separate
        // them.
        EXPECT_EQ(FindObjectsOfType<Zombie>(), (std::vector<Zombie*>{&brute, &plain})) << pass;
        EXPECT_EQ(go.GetComponent<IArmoured>(), &brute) << pass;
        EXPECT_EQ(plain.GetComponent<IArmoured>(), nullptr) << pass;
        // A type with no instance, asked twice so that a remembered negative answer is exercised
        // as well.
        EXPECT_EQ(FindObjectOfType<Crawler>(), nullptr) << pass;
    }
}

// Finds are repeated between changes to the set of components, so a remembered result must not
// outlive an addition, a removal or a deactivation.
TEST_F(Lookups, FindsFollowComponentsAddedAndRemovedSinceTheLastFind) {
    GameObject& go = GameObject::Create("Horde");
    auto& first = go.AddComponent<Crawler>();
    EXPECT_EQ(FindObjectsOfType<IDamageable>().size(), 1u);
    auto& second = GameObject::Create("Late").AddComponent<Crawler>();
    EXPECT_EQ(FindObjectsOfType<IDamageable>(), (std::vector<IDamageable*>{&first, &second}));
    // Takes effect at once, with no Step, and the very next find must already leave the component
    // out. The reference is not used again.
    DestroyImmediate(first);
    EXPECT_EQ(FindObjectsOfType<IDamageable>(), std::vector<IDamageable*>{&second});
    EXPECT_EQ(go.GetComponent<Zombie>(), nullptr);
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(FindObjectOfType<Crawler>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Crawler>(true), &second);
}

TEST_F(Lookups, FindsStayRightAcrossManyTypes) {
    // The Crawler added below brings the total to 301 behaviours, one of which is a Zombie and an
    // IDamageable.
    constexpr int kTypes = 300;
    GameObject& go = GameObject::Create("Crowd");
    AddShamblers(go, std::make_integer_sequence<int, kTypes>{});
    go.AddComponent<Crawler>();
    // The first pass makes the finds examine far more types than they can remember. The second
    // asks again, when earlier answers may have been displaced, and the counts must not change.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(FindObjectsOfType<Behaviour>().size(), static_cast<std::size_t>(kTypes + 1)) << pass;
        EXPECT_EQ(FindObjectsOfType<IDamageable>().size(), 1u) << pass;
        EXPECT_EQ(FindObjectsOfType<Shambler<7>>().size(), 1u) << pass;
        EXPECT_EQ(go.GetComponents<Zombie>().size(), 1u) << pass;
    }
}

}  // namespace
}  // namespace platform::testing
