#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

class RendererTest : public TestWorld {
protected:
    RendererTest() { RegisterRenderComponents(); }
};

TEST_F(RendererTest, InstanceMaterialsLeaveTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Standard");
    shared->SetName("Door");
    shared->SetColor(Color(1, 0, 0, 1));
    auto& a = GameObject::Create("A").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("B").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    auto own = a.material();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Door (Instance)");
    own->SetColor(Color(0, 1, 0, 1));
    EXPECT_EQ(shared->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(b.sharedMaterial(), shared);
    EXPECT_EQ(a.material(), own);  // made once
    // A copy of the object shares the original's materials.
    auto& copy = Instantiate(b);
    EXPECT_EQ(copy.sharedMaterial(), shared);
}

TEST_F(RendererTest, MaterialPropertiesAndTextures) {
    Material material("Water");
    EXPECT_FALSE(material.HasProperty("_ReflectionTex"));
    auto texture = std::make_shared<RenderTexture>(256, 256, 16);
    EXPECT_TRUE(texture->IsPowerOfTwo());
    EXPECT_TRUE(texture->Create());
    material.SetTexture("_ReflectionTex", texture);
    material.SetMatrix("_ProjMatrix", Matrix4x4::Scale(Vector3(2, 2, 2)));
    material.SetFloat("_Glossiness", 0.25f);
    EXPECT_TRUE(material.HasProperty("_ReflectionTex"));
    EXPECT_EQ(material.GetTexture("_ReflectionTex"), texture);
    EXPECT_EQ(material.GetMatrix("_ProjMatrix"), Matrix4x4::Scale(Vector3(2, 2, 2)));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(material.GetFloat("_Missing"), 0.0f);
}

}  // namespace
}  // namespace platform::testing
