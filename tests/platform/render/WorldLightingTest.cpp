// The world drawn as lit triangles: which face of a cube a light brightens, a
// depth buffer that keeps the nearer surface, a spot light's cone, a disabled
// light, and object names only in the developer overlay.

#include <cmath>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "tests/platform/render/RenderWorld.h"

namespace platform::testing {

namespace {

class WorldLighting : public RenderWorld {
protected:
    Camera& MakeCamera(Vector3 position, Vector3 lookAt) {
        Camera& camera = MakeCameraTurned(position, {0, 0, 0});
        camera.GetTransform().LookAt(lookAt);
        return camera;
    }

    Camera& MakeCameraTurned(Vector3 position, Vector3 euler) {
        GameObject& go = GameObject::Create("Eye");
        go.SetTag("MainCamera");
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        Camera& camera = go.AddComponent<Camera>();
        camera.backgroundColor = Color(0, 0, 0, 1);
        return camera;
    }

    MeshRenderer& MakeMesh(const std::string& name, const char* mesh, Vector3 position, Vector3 scale, Color color) {
        GameObject& go = GameObject::Create(name);
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetLocalScale(scale);
        go.AddComponent<MeshFilter>().mesh = mesh;
        MeshRenderer& drawn = go.AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>("Standard");
        material->SetColor(color);
        drawn.SetSharedMaterial(material);
        return drawn;
    }

    Light& MakeLight(LightType type, Vector3 position, Vector3 euler, float intensity = 1) {
        GameObject& go = GameObject::Create("Light");
        go.GetTransform().SetPosition(position);
        go.GetTransform().SetEulerAngles(euler);
        Light& light = go.AddComponent<Light>();
        light.type = type;
        light.intensity = intensity;
        return light;
    }

    // What the default ambient colour alone gives a surface of albedo a (0..1), as a byte.
    static int Ambient(float a, float ambient) { return static_cast<int>(std::lround(a * ambient * 255)); }
};

bool Near(Color32 got, Color32 want, int slack = 1) {
    return std::abs(got.r - want.r) <= slack && std::abs(got.g - want.g) <= slack && std::abs(got.b - want.b) <= slack;
}

}  // namespace

TEST_F(WorldLighting, ADirectionalLightBrightensTheFaceItFallsOnAndNotTheOneTurnedAway) {
    // A grey (0.8) cube 2 units wide seen from its -X, -Z and top sides.
    MakeCamera({-6, 5, -7}, {0, 0, 0});
    MakeMesh("Cube", "Cube", {0, 0, 0}, {2, 2, 2}, Color(0.8f, 0.8f, 0.8f, 1));
    Light& light = MakeLight(LightType::Directional, {0, 5, 0}, {0, 0, 0});
    const Color ambient = RenderSettings::kDefaultAmbient;
    const Color32 dark(static_cast<std::uint8_t>(Ambient(0.8f, ambient.r)), static_cast<std::uint8_t>(Ambient(0.8f, ambient.g)),
                       static_cast<std::uint8_t>(Ambient(0.8f, ambient.b)), 255);
    // Straight on: albedo × (ambient + 1).
    const Color32 full(static_cast<std::uint8_t>(std::lround(std::min(1.0f, 0.8f * (ambient.r + 1)) * 255)),
                       static_cast<std::uint8_t>(std::lround(std::min(1.0f, 0.8f * (ambient.g + 1)) * 255)),
                       static_cast<std::uint8_t>(std::lround(std::min(1.0f, 0.8f * (ambient.b + 1)) * 255)), 255);
    const Vector3 leftFace{-1, 0, 0}, frontFace{0, 0, -1}, topFace{0, 1, 0};
    struct Row {
        const char* light;
        Vector3 euler;  // the light travels along its forward
        bool enabled;
        Color32 left, front, top;
    };
    const Row rows[] = {
        {"travelling +X: onto the -X face", {0, 90, 0}, true, full, dark, dark},
        {"travelling +Z: onto the -Z face", {0, 0, 0}, true, dark, full, dark},
        {"straight down: onto the top", {90, 0, 0}, true, dark, dark, full},
        {"disabled, travelling +X", {0, 90, 0}, false, dark, dark, dark},
    };
    for (const Row& row : rows) {
        light.GetTransform().SetEulerAngles(row.euler);
        light.SetEnabled(row.enabled);
        Step();
        EXPECT_TRUE(Near(WorldPixel(leftFace * 0.999f), row.left)) << row.light << ", -X face: " << Describe(WorldPixel(leftFace * 0.999f));
        EXPECT_TRUE(Near(WorldPixel(frontFace * 0.999f), row.front)) << row.light << ", -Z face: " << Describe(WorldPixel(frontFace * 0.999f));
        EXPECT_TRUE(Near(WorldPixel(topFace * 0.999f), row.top)) << row.light << ", top: " << Describe(WorldPixel(topFace * 0.999f));
    }
    // The background stays clear beside the cube.
    EXPECT_EQ(WorldPixel({-4, 3, 0}), Color32(0, 0, 0, 255));
}

TEST_F(WorldLighting, ASphereInFrontOfACubeCoversItWhereverItIsNearer) {
    // The sphere's centre lies behind the thin plate's, but its front bulges through it: drawing
    // whole objects far to near would hide the sphere; the depth buffer keeps the nearer surface.
    MakeCamera({0, 0, -10}, {0, 0, 0});
    MakeLight(LightType::Directional, {0, 0, -10}, {0, 0, 0});
    MakeMesh("Ball", "Sphere", {0, 0, 1}, {4, 4, 4}, Color(1, 0, 0, 1));
    MakeMesh("Plate", "Cube", {0, 0, 0}, {6, 6, 0.2f}, Color(0, 0, 1, 1));
    Step();
    struct Point {
        const char* what;
        Vector3 world;
        bool red;
    };
    const Point points[] = {
        {"the sphere's middle, 2 units in front of the plate", {0, 0, -1}, true},
        {"off-centre, where the sphere still bulges through", {1.5f, 0, -0.3f}, true},
        {"past the sphere's outline: the plate", {2.5f, 0, -0.1f}, false},
        {"the plate's corner", {-2.8f, 2.8f, -0.1f}, false},
    };
    for (const Point& p : points) {
        const Color32 c = WorldPixel(p.world);
        if (p.red)
            EXPECT_TRUE(c.r > 200 && c.b == 0) << p.what << ": " << Describe(c);
        else
            EXPECT_TRUE(c.b > 200 && c.r == 0) << p.what << ": " << Describe(c);
    }
}

TEST_F(WorldLighting, ASeeThroughSurfaceBlendsOverWhatLiesBehindItWhicheverComesFirst) {
    // Made before the opaque plate behind it, the half see-through red plate still shows over it.
    MakeCamera({0, 0, -10}, {0, 0, 0});
    RenderSettings& look = GameObject::Create("Look").AddComponent<RenderSettings>();
    look.ambientLight = Color(1, 1, 1, 1);  // albedo as it is, so the blend is easy to read
    MakeMesh("Glass", "Cube", {0, 0, -1}, {2, 2, 0.1f}, Color(1, 0, 0, 0.5f));
    MakeMesh("Wall", "Cube", {0, 0, 0}, {6, 6, 0.1f}, Color(0, 0, 1, 1));
    Step();
    EXPECT_TRUE(Near(WorldPixel({0, 0, -1.05f}), Color32(128, 0, 128, 255))) << Describe(WorldPixel({0, 0, -1.05f}));
    EXPECT_TRUE(Near(WorldPixel({2.5f, 0, -0.05f}), Color32(0, 0, 255, 255))) << "beside the glass";
}

TEST_F(WorldLighting, ASpotLightLightsOnlyInsideItsCone) {
    // Looking straight down on a white plane; a spot 4 units above points down with a 40° cone,
    // whose edge meets the ground 4·tan 20° ≈ 1.46 units from the middle.
    MakeCameraTurned({0, 10, 0}, {90, 0, 0});
    MakeMesh("Floor", "Plane", {0, 0, 0}, {1, 1, 1}, Color(1, 1, 1, 1));
    Light& spot = MakeLight(LightType::Spot, {0, 4, 0}, {90, 0, 0}, 2);
    spot.spotAngle = 40;
    spot.range = 10;
    const Color ambient = RenderSettings::kDefaultAmbient;
    const Color32 unlit(static_cast<std::uint8_t>(Ambient(1, ambient.r)), static_cast<std::uint8_t>(Ambient(1, ambient.g)),
                        static_cast<std::uint8_t>(Ambient(1, ambient.b)), 255);
    Step();
    struct Point {
        const char* what;
        Vector3 world;
        bool lit;
    };
    const Point points[] = {
        {"under the light", {0, 0, 0}, true},
        {"inside the cone, off the middle", {0.8f, 0, 0.5f}, true},
        {"just outside the cone", {0, 0, 1.7f}, false},
        {"far outside", {3, 0, -3}, false},
    };
    for (const Point& p : points) {
        const Color32 c = WorldPixel(p.world);
        if (p.lit)
            EXPECT_GT(c.r, unlit.r + 100) << p.what << ": " << Describe(c);
        else
            EXPECT_TRUE(Near(c, unlit)) << p.what << ": " << Describe(c);
    }
    // Under the light it is brightest; the cone fades towards its edge.
    EXPECT_GE(WorldPixel({0, 0, 0}).r, WorldPixel({1.2f, 0, 0}).r);

    spot.SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(WorldPixel({0, 0, 0}), unlit)) << "a disabled spot lights nothing: " << Describe(WorldPixel({0, 0, 0}));
}

TEST_F(WorldLighting, AmbientColourAndFogComeFromTheScenesRenderSettings) {
    MakeCamera({0, 0, -10}, {0, 0, 0});
    MakeMesh("Near", "Cube", {-2, 0, 0}, {2, 2, 2}, Color(1, 1, 1, 1));
    MakeMesh("Far", "Cube", {40, 0, 200}, {40, 40, 2}, Color(1, 1, 1, 1));
    RenderSettings& look = GameObject::Create("Look").AddComponent<RenderSettings>();
    look.ambientLight = Color(0.5f, 0.25f, 0, 1);
    Step();
    EXPECT_TRUE(Near(WorldPixel({-2, 0, -1}), Color32(128, 64, 0, 255))) << Describe(WorldPixel({-2, 0, -1}));
    look.fog = true;
    look.fogMode = FogMode::Linear;
    look.fogColor = Color(0, 0, 1, 1);
    look.fogStartDistance = 20;
    look.fogEndDistance = 100;
    Step();
    EXPECT_TRUE(Near(WorldPixel({-2, 0, -1}), Color32(128, 64, 0, 255))) << "nearer than the fog's start";
    EXPECT_TRUE(Near(WorldPixel({30, 0, 199}), Color32(0, 0, 255, 255))) << "past its end: " << Describe(WorldPixel({30, 0, 199}));
}

TEST_F(WorldLighting, ObjectNamesShowOnlyInTheDeveloperOverlay) {
    Load("WindowCheck");
    GameObject::Find("WindowCheckCanvas")->SetActive(false);
    GameObject::Find("OverlayCanvas")->SetActive(false);
    auto whitePixels = [this] {
        int count = 0;
        for (int y = 0; y < renderer.Height(); ++y)
            for (int x = 0; x < renderer.Width(); ++x)
                if (renderer.PixelAt(x, y) == Color32(255, 255, 255, 255)) ++count;
        return count;
    };
    Step();
    EXPECT_FALSE(renderer.ObjectNames()) << "off by default";
    EXPECT_EQ(whitePixels(), 0) << "no names over a player's view";
    renderer.SetObjectNames(true);
    Step();
    EXPECT_GT(whitePixels(), 20) << "the cubes' names over them";
}

}  // namespace platform::testing
