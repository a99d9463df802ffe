/*
 * Exercises materials on renderers, trail points and texture pixels against a running test engine.
 * Renderers start out pointing at one shared material, and asking one for its own material splits
 * it off without touching the others. Trails and textures are taken through their states in order:
 * filled, changed and read, then cleared or resized. Each step relies on what the previous one
 * left behind, so the statements within a test can't be reordered freely.
 */
#include <algorithm>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ObjectApi.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/runtime/Errors.h"
#include "tests/platform/engine/TestWorld.h"

namespace platform::testing {
namespace {

class RendererTest : public TestWorld {
protected:
    // Runs after the TestWorld constructor, so the engine exists by then, and before a test body
    // adds its first renderer.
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
    // This call is what makes the copy. Until here a and b point at the same object; afterwards a
    // has its own material, named after the source with " (Instance)" added, and turning it green
    // leaves the shared one red.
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

// A property exists once it has been set, so _ReflectionTex goes from absent to present here.
// Reading a float that was never set gives 0 and does not throw.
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

TEST_F(RendererTest, TrailPointsAreReadAndWrittenLikeALinesPoints) {
    auto& trail = GameObject::Create("Trail").AddComponent<TrailRenderer>();
    EXPECT_EQ(trail.PositionCount(), 0);
    const std::vector<Vector3> points{{1, 0, 0}, {2, 0, 0}, {3, 1, 0}};
    trail.SetPositions(points);
    ASSERT_EQ(trail.PositionCount(), 3);
    trail.SetPosition(1, {5, 5, 5});
    trail.SetPosition(3, {9, 9, 9});  // past the end: ignored
    // A negative index is ignored like one past the end: neither write throws or makes the trail
    // grow. Reading out of range gives a default Vector3.
    trail.SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(trail.GetPosition(1), Vector3(5, 5, 5));
    EXPECT_EQ(trail.GetPosition(3), Vector3());
    EXPECT_EQ(trail.PositionCount(), 3);

    // GetPositions copies as many points as fit and returns that number. With 3 points, a buffer
    // of 2 gets the first 2, and a buffer of 5 gets 3 while its last two slots keep their sevens.
    std::vector<Vector3> small(2), large(5, Vector3(7, 7, 7));
    EXPECT_EQ(trail.GetPositions(small), 2);
    EXPECT_EQ(small, (std::vector<Vector3>{{1, 0, 0}, {5, 5, 5}}));
    EXPECT_EQ(trail.GetPositions(large), 3);
    EXPECT_EQ(large[2], Vector3(3, 1, 0));
    EXPECT_EQ(large[3], Vector3(7, 7, 7)) << "the rest of the buffer is left as it was";

    trail.AddPosition({4, 4, 4});
    EXPECT_EQ(trail.PositionCount(), 4);
    trail.Clear();
    EXPECT_EQ(trail.PositionCount(), 0);
    // Filling the trail through SetPositions did not count as a clear, so the explicit call is the
    // one counted.
    EXPECT_EQ(trail.ClearCount(), 1);
}

TEST_F(RendererTest, ATexturesPixelsAreReadableOnlyOnceSet) {
    Texture2D texture("swatch", 2, 2);
    EXPECT_FALSE(texture.IsReadable());
    try {
        (void)texture.GetPixels32();
        // Reached when nothing was thrown; without it the test would pass silently in that case.
        ADD_FAILURE() << "an unreadable texture gave pixels";
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Texture 'swatch' is not readable");
    }
    const std::vector<Color32> pixels{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    // A 2 by 2 texture needs 4 pixels, so a span of 3 is refused before anything is stored.
    EXPECT_THROW(texture.SetPixels32(std::span(pixels).first(3)), ArgumentError);
    EXPECT_FALSE(texture.IsReadable()) << "a wrong count keeps nothing";
    texture.SetPixels32(pixels);
    ASSERT_TRUE(texture.IsReadable());
    // The form with both end iterators also compares lengths, so missing or extra pixels fail the
    // check.
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), texture.GetPixels32().begin(), texture.GetPixels32().end()));
    texture.Reinitialize(4, 4);
    EXPECT_FALSE(texture.IsReadable()) << "a new size drops the old pixels";
}

}  // namespace
}  // namespace platform::testing
