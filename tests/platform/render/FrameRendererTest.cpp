// Drawing off-screen: the world of the "WindowCheck" scene through its main
// camera, captures written as PNGs, and the surface following the Screen.

#include <fstream>
#include <iterator>

#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/render/ImGuiHost.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/platform/render/RenderWorld.h"

namespace platform::testing {

namespace {

class WorldDrawing : public RenderWorld {};

std::vector<std::byte> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

}  // namespace

TEST_F(WorldDrawing, ObjectsShowInTheirMaterialColoursWhereTheCameraSeesThem) {
    Load("WindowCheck");
    struct Point {
        const char* what;
        Vector3 world;
        Color32 color;
    };
    const Color32 background{38, 38, 38, 255};  // the camera's 0.15 grey
    const Point points[] = {
        {"red cube, centre", {-5, 2, 0}, {255, 0, 0, 255}},
        {"red cube, near its corner", {-5.9f, 1.1f, 0}, {255, 0, 0, 255}},
        {"green cube", {0, 2, 0}, {0, 255, 0, 255}},
        {"blue cube", {5, 2, 0}, {0, 0, 255, 255}},
        {"between the cubes", {-2.5f, 2, 0}, background},
        {"below the cubes", {0, 0.5f, 0}, background},
    };
    for (const Point& p : points) EXPECT_EQ(WorldPixel(p.world), p.color) << p.what << ": " << Describe(WorldPixel(p.world));
}

TEST_F(WorldDrawing, FartherObjectsAreDrawnFirst) {
    Load("WindowCheck");
    auto* blue = GameObject::Find("BlueCube");
    auto* green = GameObject::Find("GreenCube");
    // The blue cube moves behind the green one, then in front of it.
    blue->GetTransform().SetPosition({0.5f, 2, 5});
    Step();
    EXPECT_EQ(WorldPixel({0.5f, 2, 0}), Color32(0, 255, 0, 255));
    blue->GetTransform().SetPosition({0.5f, 2, -5});
    Step();
    EXPECT_EQ(WorldPixel({0.5f, 2, 0}), Color32(0, 0, 255, 255));
    green->SetActive(false);
    blue->SetActive(false);
    Step();
    EXPECT_EQ(WorldPixel({0.5f, 2, 0}), Color32(38, 38, 38, 255)) << "inactive objects are not drawn";
}

TEST_F(WorldDrawing, ACaptureIsWrittenAfterItsFrameAsAPngOfTheScreen) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "frame.png";
    renderer.SetDrawEveryFrame(false);
    Load("WindowCheck");
    const int at = static_cast<int>(engine.GetTime().FrameCount()) + 2;
    renderer.CaptureFrame(at, file);
    Step();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(renderer.Width(), 0) << "nothing drawn before the frame asked for";
    Step();
    ASSERT_TRUE(renderer.Captured());
    const auto size = ReadPngSize(ReadFile(file));
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 960);
    EXPECT_EQ(size->height, 540);
}

TEST_F(WorldDrawing, TheSurfaceFollowsTheScreenAndAFailedWriteIsReported) {
    Load("WindowCheck");
    // The canvases keep their pixel sizes and would cover the small screen.
    GameObject::Find("WindowCheckCanvas")->SetActive(false);
    GameObject::Find("OverlayCanvas")->SetActive(false);
    Screen::SetResolution(400, 300, false);
    Step();
    EXPECT_EQ(renderer.Width(), 400);
    EXPECT_EQ(renderer.Height(), 300);
    EXPECT_EQ(WorldPixel({0, 2, 0}), Color32(0, 255, 0, 255));
    ExpectError("cannot be written");
    EXPECT_FALSE(renderer.SavePng("/nonexistent-folder/x.png"));
}

TEST_F(WorldDrawing, DeveloperPanelsDrawOverTheFrameOnlyWhenAskedFor) {
    Load("WindowCheck");
    int drawn = 0;
    renderer.Panels().AddPanel("Stats", [&drawn] { ++drawn; });
    const Color32 background{38, 38, 38, 255};
    // ImGui places a new window at (60, 60) from the top left.
    const int x = 80, y = 540 - 80;
    Step();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(renderer.PixelAt(x, y), background);
    renderer.SetDeveloperPanels(true);
    Step(2);  // ImGui sizes a new window in its first frame and shows it from the next
    EXPECT_EQ(drawn, 2);
    EXPECT_FALSE(renderer.PixelAt(x, y) == background) << "the panel's window covers the world";
}

}  // namespace platform::testing
