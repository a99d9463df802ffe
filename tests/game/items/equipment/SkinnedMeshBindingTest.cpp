// A worn item's skinned mesh bound to the character's skeleton by bone name:
// the bone list keeps its length and order, a bone the skeleton lacks goes to
// the root bone with a warning, and the merge line counts the bones found.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/equipment/SkinnedMeshBinding.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "tests/platform/engine/TestWorld.h"

namespace itemstest {
namespace {

using platform::GameObject;
using platform::Transform;

class SkinnedMeshBindingTest : public platform::testing::TestWorld {
protected:
    static std::string BoneName(int i) { return "Bone" + std::to_string(i); }

    // A body mesh with a chain-and-branches skeleton of `count` named bones under "Root".
    platform::SkinnedMeshRenderer& Body(int count) {
        GameObject& body = GameObject::Create("Body");
        auto& mesh = body.AddComponent<platform::SkinnedMeshRenderer>();
        GameObject& root = GameObject::Create("Root");
        root.GetTransform().SetParent(&body.GetTransform());
        mesh.rootBone = &root.GetTransform();
        Transform* parent = &root.GetTransform();
        for (int i = 0; i < count; ++i) {
            GameObject& bone = GameObject::Create(BoneName(i));
            // Every fourth bone starts a branch off the root, the others follow the chain.
            bone.GetTransform().SetParent(i % 4 == 0 ? &root.GetTransform() : parent);
            parent = &bone.GetTransform();
            mesh.bones.emplace_back(&bone.GetTransform());
        }
        return mesh;
    }
    // An item mesh whose bones are loose nodes with these names.
    platform::SkinnedMeshRenderer& Jacket(const std::vector<std::string>& names) {
        GameObject& jacket = GameObject::Create("Jacket");
        auto& mesh = jacket.AddComponent<platform::SkinnedMeshRenderer>();
        for (const std::string& name : names) {
            GameObject& bone = GameObject::Create(name);
            bone.GetTransform().SetParent(&jacket.GetTransform());
            mesh.bones.emplace_back(&bone.GetTransform());
        }
        return mesh;
    }
};

TEST_F(SkinnedMeshBindingTest, MissingBonesGoToTheRootSoTheListKeepsItsLength) {
    struct Case {
        const char* name;
        int skeleton;
        int jacket;
        std::size_t found;
    };
    const Case cases[] = {
        {"every bone found", 40, 40, 40},
        {"38 of 40 found", 38, 40, 38},
        {"none found", 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        platform::SkinnedMeshRenderer& body = Body(c.skeleton);
        std::vector<std::string> names;
        for (int i = 0; i < c.jacket; ++i) names.push_back(BoneName(i));
        platform::SkinnedMeshRenderer& jacket = Jacket(names);
        Transform* root = body.rootBone.Get();

        const game::BoneMerge merge = game::MergeBonesByName(jacket, body, root);
        EXPECT_EQ(merge.found, c.found);
        EXPECT_EQ(merge.total, static_cast<std::size_t>(c.jacket));
        ASSERT_EQ(jacket.bones.size(), static_cast<std::size_t>(c.jacket)) << "the weights still index the list";
        EXPECT_EQ(jacket.rootBone.Get(), root);
        for (int i = 0; i < c.jacket; ++i) {
            Transform* bound = jacket.bones[static_cast<std::size_t>(i)].Get();
            if (i < c.skeleton) {
                EXPECT_EQ(bound, body.bones[static_cast<std::size_t>(i)].Get()) << BoneName(i);
            } else {
                EXPECT_EQ(bound, root) << BoneName(i) << " is bound to the root";
            }
        }
        const std::string line = "Merged " + std::to_string(c.found) + "/" + std::to_string(c.jacket) +
                                 " bones from Jacket to Body (source has " + std::to_string(c.skeleton) + " bones)";
        EXPECT_TRUE(log.Contains(line)) << line;
        std::size_t warnings = 0;
        for (const auto& entry : log.Entries())
            if (entry.level == platform::LogLevel::Warning && entry.message.find("bound to the root bone") != std::string::npos)
                ++warnings;
        EXPECT_EQ(warnings, static_cast<std::size_t>(c.jacket - static_cast<int>(c.found)));
    }
}

TEST_F(SkinnedMeshBindingTest, TheSourceIsTheFirstSkinnedMeshAtOrAboveTheEquipNode) {
    platform::SkinnedMeshRenderer& body = Body(4);
    GameObject& spine = GameObject::Create("SpineSlot");
    spine.GetTransform().SetParent(&body.GetTransform());
    platform::SkinnedMeshRenderer& jacket = Jacket({BoneName(2), BoneName(3)});

    ASSERT_TRUE(game::BindSkinnedMesh(jacket.GetGameObject(), spine.GetTransform(), body.rootBone.Get(), false));
    EXPECT_EQ(jacket.bones[0].Get(), body.bones[2].Get());
    EXPECT_EQ(jacket.bones[1].Get(), body.bones[3].Get());

    // Forced: the body's own list, as it is.
    platform::SkinnedMeshRenderer& coat = Jacket({"Other"});
    ASSERT_TRUE(game::BindSkinnedMesh(coat.GetGameObject(), spine.GetTransform(), body.rootBone.Get(), true));
    EXPECT_EQ(coat.bones.size(), body.bones.size());
    EXPECT_TRUE(log.Contains("Force copied 4 bones to new skinned mesh"));

    // No skinned mesh on the way up: a warning and nothing bound.
    GameObject& loose = GameObject::Create("Loose");
    platform::SkinnedMeshRenderer& scarf = Jacket({BoneName(0)});
    EXPECT_FALSE(game::BindSkinnedMesh(scarf.GetGameObject(), loose.GetTransform(), nullptr, false));
    EXPECT_TRUE(log.Contains("no skinned mesh renderer found in equip position's parent"));
    EXPECT_EQ(scarf.bones[0]->GetGameObject().Name(), BoneName(0)) << "left as it was";
}

} // namespace
} // namespace itemstest
