/*
 * Checks how asset collections are found, first by type through the manager, then by name or index
 * inside one collection. Scene collections register when their object wakes and drop out when it
 * is destroyed; the packaged one is tried when no live one exists. Failed look-ups are followed to
 * their result, which may be null, a placeholder object or an exception, and often to the log
 * entry they leave. The fixture starts a core for its manager, and AddCollection makes collections
 * that are already filled when they wake.
 */
#include <gtest/gtest.h>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/resources/PackagedFolderCollection.h"
#include "framework/resources/ResourcesManager.h"
#include "framework/resources/SpriteListAsset.h"
#include "framework/resources/TemplateCollection.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {
namespace {

using framework::TemplateCollection;
using platform::GameObject;

// A second kind of template list, to check look-ups by kind.
class EnemyTemplates : public framework::SceneAssetList<GameObject> {
    HF_TYPE_BODY(EnemyTemplates)
};
HF_TYPE(EnemyTemplates, "Tests.Framework.EnemyTemplates", HF_BASES(platform::Behaviour, framework::IAssetCollection))

class ResourcesManagerTest : public FrameworkWorld {
protected:
    ResourcesManagerTest() { StartCore(); }

    // Dereferences the manager without a check, which is why the constructor starts the core
    // before a test body runs.
    framework::ResourcesManager& Resources() { return *core->GetResourcesManager(); }

    // The object is switched off first so that the component does not wake inside AddComponent.
    // The list is filled while it sleeps, and the last SetActive wakes and registers it, so a
    // CollectionAdded handler sees the items already in place.
    template <class T>
    T& AddCollection(const std::string& objectName, std::vector<GameObject*> items = {}) {
        GameObject& go = GameObject::Create(objectName);
        go.SetActive(false);
        T& collection = go.AddComponent<T>();
        for (GameObject* item : items) collection.assets.emplace_back(item);
        go.SetActive(true);
        return collection;
    }
};

TEST_F(ResourcesManagerTest, ACollectionRegistersWhenItWakesAndIsFoundByKind) {
    std::vector<std::string> added;
    // The handler receives only the interface, so the name is read through a cast to Behaviour,
    // which holds for collections that are scene components.
    auto watching = Resources().CollectionAdded.Connect(
        [&](framework::IAssetCollection& c) { added.push_back(dynamic_cast<platform::Behaviour&>(c).Name()); });
    auto& templates = AddCollection<TemplateCollection>("Templates");
    auto& enemies = AddCollection<EnemyTemplates>("Enemies");

    EXPECT_EQ(added, (std::vector<std::string>{"Templates", "Enemies"}));
    EXPECT_TRUE(log.Contains("Add Collection Templates (Architecture.Core.Resources.TemplateCollection)",
                             platform::LogLevel::Info));
    EXPECT_EQ(Resources().Get<TemplateCollection>(), &templates);
    EXPECT_EQ(Resources().Get<EnemyTemplates>(), &enemies);
    EXPECT_EQ(Resources().Get<framework::SpriteCollection>(), nullptr);
}

TEST_F(ResourcesManagerTest, ADestroyedCollectionNeverHidesALiveOneOfTheSameKind) {
    auto& gone = AddCollection<TemplateCollection>("Old");
    auto& live = AddCollection<TemplateCollection>("New");
    // Old was registered first, so an entry left behind could make Get return a dead component.
    // The list is down to one right after the destruction, without a step.
    platform::DestroyImmediate(gone.GetGameObject());
    EXPECT_EQ(Resources().Get<TemplateCollection>(), &live);
    EXPECT_EQ(Resources().Collections().size(), 1u);
}

TEST_F(ResourcesManagerTest, WithoutALiveCollectionThePackagedOneIsLoadedAndNotRegistered) {
    framework::RegisterBalanceAssetType(engine.Assets());
    auto* packaged = Resources().Get<framework::BalanceAssetProvider>();
    ASSERT_NE(packaged, nullptr);
    // The repeated Get returns the same object although the list of collections stays empty, so it
    // is not answered from that list.
    EXPECT_EQ(packaged, Resources().Get<framework::BalanceAssetProvider>());
    EXPECT_TRUE(Resources().Collections().empty());
}

TEST_F(ResourcesManagerTest, ACallbackSeesTheCurrentCollectionAndEveryLaterOne) {
    auto& first = AddCollection<TemplateCollection>("First");
    std::vector<TemplateCollection*> seen;
    // With a callback the return value is null even though First exists; the collection arrives
    // through the callback alone. The callback stays connected after this statement, so what it
    // captures by reference must live as long as collections may be added.
    EXPECT_EQ(Resources().Get<TemplateCollection>([&](TemplateCollection& c) { seen.push_back(&c); }), nullptr);
    AddCollection<EnemyTemplates>("Other kind");
    auto& second = AddCollection<TemplateCollection>("Second");
    EXPECT_EQ(seen, (std::vector<TemplateCollection*>{&first, &second}));
}

TEST_F(ResourcesManagerTest, NameLookUpsFailSoftly) {
    GameObject& zombie = GameObject::Create("Zombie");
    GameObject& dog = GameObject::Create("Dog");
    GameObject& removed = GameObject::Create("Removed");
    auto& templates = AddCollection<TemplateCollection>("Templates", {&removed, &zombie, &dog});
    // Destroyed after the list was filled, so the first entry now refers to a dead object. The
    // look-up without a name must skip it and return zombie.
    platform::DestroyImmediate(removed);
    ExpectError("Null Object");
    ExpectError("has no object template named");

    EXPECT_EQ(templates.FindOrNone("Dog"), &dog);
    EXPECT_EQ(templates.FindOrNone("dog"), nullptr);  // names match exactly
    EXPECT_TRUE(log.Contains("Object template not found: dog", platform::LogLevel::Warning));
    EXPECT_EQ(templates.FindOrNone(""), nullptr);
    EXPECT_EQ(templates.GetObject<GameObject>(), &zombie);
}

// A miss in Find creates an object named with a leading tilde and keeps it under the requested
// name. Repeated look-ups for Boss therefore share one object, while Ghost gets its own.
TEST_F(ResourcesManagerTest, AMissingTemplateBecomesOnePlaceholderWhileItLives) {
    auto& templates = AddCollection<TemplateCollection>("Templates");
    GameObject* first = templates.Find("Boss");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "~Boss");
    EXPECT_EQ(templates.GetObject("Boss"), first) << "looked up again: the same placeholder";
    EXPECT_NE(templates.Find("Ghost"), first);

    platform::DestroyImmediate(*first);
    // The kept placeholder is dead, so this look-up must notice that and make a new one. Comparing
    // it with first would prove little, since a new object may be given the old address.
    GameObject* next = templates.Find("Boss");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
    EXPECT_EQ(next->Name(), "~Boss");
}

TEST_F(ResourcesManagerTest, ATemplateComponentIsAddedWhenMissing) {
    GameObject& zombie = GameObject::Create("Zombie");
    auto& templates = AddCollection<TemplateCollection>("Templates", {&zombie});
    // The component is added to the template itself, not to a copy, and the second call finds it
    // there instead of adding another.
    auto& probe = templates.GetTemplateComponent<platform::testing::Probe>("Zombie");
    EXPECT_EQ(&probe.GetGameObject(), &zombie);
    EXPECT_EQ(&templates.GetTemplateComponent<platform::testing::Probe>("Zombie"), &probe);
    // A missing template gets the component on its placeholder.
    EXPECT_EQ(templates.GetTemplateComponent<platform::testing::Probe>("Ghost").GetGameObject().Name(), "~Ghost");
}

TEST_F(ResourcesManagerTest, ADataCollectionFindsByExactNameWithoutWarnings) {
    platform::Sprite axe("Axe", {}), rope("Rope", {});
    // Declared after the sprites, so it is destroyed before them and its entries never outlive
    // what they point to.
    framework::SpriteListAsset sprites;
    sprites.Add(&axe);
    sprites.Add(&rope);
    ExpectError("[Architecture.Core.Resources.SpriteListAsset]::Find::Null Or Empty objectName");
    EXPECT_EQ(sprites.GetObject("Rope"), &rope);
    // A near miss gives null, with neither the warning nor the placeholder of a template
    // collection. Only the empty name counts as an error.
    EXPECT_EQ(sprites.GetObject("rope"), nullptr);
    EXPECT_EQ(sprites.GetObject(""), nullptr);
    EXPECT_FALSE(log.Contains("not found"));
}

TEST_F(ResourcesManagerTest, SpriteIndexesWrapAroundAndMinusOneIsNone) {
    platform::Sprite axe("Axe", {}), rope("Rope", {});
    framework::SpriteListAsset sprites;
    // An empty list has no length to wrap around, so even index 0 throws.
    EXPECT_THROW(sprites.GetSprite(0), platform::ArgumentError);
    sprites.Add(&axe);
    sprites.Add(&rope);
    EXPECT_EQ(sprites.GetSprite(-1), nullptr);
    EXPECT_EQ(sprites.GetSprite(1), &rope);
    // With two sprites, index 2 wraps to 0 and gives axe. Negative indexes do not wrap: -1 means
    // no sprite, and -2 is refused.
    EXPECT_EQ(sprites.GetSprite(2), &axe);
    EXPECT_THROW(sprites.GetSprite(-2), platform::ArgumentError);
    sprites.LogNames();
    // The names are joined by line breaks into one entry, which is logged as a warning.
    EXPECT_TRUE(log.Contains("Axe\nRope", platform::LogLevel::Warning));
}

TEST_F(ResourcesManagerTest, AFolderCollectionLoadsByNameAndListsEveryHit) {
    framework::RegisterBalanceAssetType(engine.Assets());
    framework::PackagedFolderCollection<framework::BalanceAssetProvider> folder("");
    // Nothing is loaded up front: the folder lists only what Find has loaded, so a look-up by type
    // finds nothing yet.
    EXPECT_EQ(folder.GetObject<framework::BalanceAssetProvider>(), nullptr);
    auto* first = folder.Find("BalanceAssetProvider");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(folder.Find("BalanceAssetProvider"), first);
    // Each of the two hits added an entry, although both gave the same asset. Code that counts
    // Items must not take them for distinct assets.
    EXPECT_EQ(folder.Items().size(), 2u);
    EXPECT_EQ(folder.GetObject<framework::BalanceAssetProvider>(), first);
    EXPECT_EQ(folder.Find("Missing"), nullptr);
    EXPECT_TRUE(log.Contains("Object template not found: Missing", platform::LogLevel::Warning));
}

} // namespace
} // namespace frameworktest
