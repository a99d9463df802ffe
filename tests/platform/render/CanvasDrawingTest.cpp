// The canvases of "WindowCheck" drawn off-screen and played by scripts: what
// shows where, sort order, canvas-group alpha, and taps and drags reaching the
// widgets through the same input queue as the window.

#include <iterator>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/assets/Sprite.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "tests/platform/render/RenderWorld.h"

namespace platform::testing {

namespace {

// The fixture loads the "WindowCheck" scene at a fixed screen size; the tests then change objects
// or play input scripts, step frames and read back single pixels. Drawing is judged by exact
// colours at chosen points or by counting pixels that differ from a colour, and input by click
// counters and the list's scroll position. A change to the scene shows only after a frame has been
// stepped, so Step or Play has to come between a change and the pixels that are to prove it.
class CanvasDrawing : public RenderWorld {
protected:
    // The UI is laid out in pixels from the bottom left of a full-HD screen.
    CanvasDrawing() { Screen::SetResolution(1920, 1080, false); }

    // GoogleTest runs SetUp after the constructor, so the resolution is already set when the scene
    // loads.
    void SetUp() override { Load("WindowCheck"); }

    Color32 At(int x, int y) { return renderer.PixelAt(x, y); }

    // Pixels inside r (screen coordinates) unlike the colour c.
    int CountUnlike(const Rect& r, Color32 c) {
        // The right and upper ends are excluded: Rect(660, 0, 40, 200) covers x 660 to 699 and y 0
        // to 199, so bands that share an edge with another rectangle do not overlap it.
        int count = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (!(At(x, y) == c)) ++count;
        return count;
    }

    // The script runs as frames are stepped, so frames must be large enough for all its commands
    // to finish before the caller checks the outcome.
    void Play(const std::string& script, int frames) {
        InputScript::FromJson(script, "test").Play();
        Step(frames);
    }

    static constexpr Color32 kBackground{38, 38, 38, 255};
};

}  // namespace

TEST_F(CanvasDrawing, ImagesShowTheirColoursAndTheHigherSortOrderIsOnTop) {
    struct Point {
        const char* what;
        int x, y;
        Color32 color;
    };
    const Point points[] = {
        {"panel", 100, 100, {255, 216, 0, 255}},
        {"sprite image, upper half", 104, 400, {0, 160, 160, 255}},
        {"sprite image, lower half", 104, 330, {255, 255, 255, 255}},
        {"sprite image, its dark border", 42, 302, {20, 20, 20, 255}},
        {"badge (sort order 10) over the panel (0)", 290, 190, {255, 0, 255, 255}},
        {"badge alone", 400, 300, {255, 0, 255, 255}},
        {"button, beside its label", 410, 50, {255, 128, 0, 255}},
        {"first list item", 1310, 330, {58, 125, 68, 255}},
        {"second list item", 1310, 230, {125, 58, 58, 255}},
        {"the fourth item is masked out of the list", 1310, 30, kBackground},
        {"world behind the canvases", 1000, 500, kBackground},
        {"red cube", 420, 756, {255, 0, 0, 255}},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports every point that is wrong.
    for (const Point& p : points) EXPECT_EQ(At(p.x, p.y), p.color) << p.what << ": " << Describe(At(p.x, p.y));
}

TEST_F(CanvasDrawing, TextIsDrawnInsideItsRectangleAndInItsRunColours) {
    const Rect greeting(700, 40, 520, 120);
    EXPECT_GT(CountUnlike(greeting, kBackground), 500) << "the greeting shows";
    // A band around the rectangle stays clear: nothing spills out of it.
    EXPECT_EQ(CountUnlike(Rect(660, 0, 40, 200), kBackground), 0);
    // The greeting covers x 700 to 1219 and y 40 to 159. These bands begin directly to its right
    // and above it, so a glyph that runs over by one pixel is caught.
    EXPECT_EQ(CountUnlike(Rect(1220, 0, 60, 200), kBackground), 0);
    EXPECT_EQ(CountUnlike(Rect(700, 160, 520, 30), kBackground), 0);
    // The Cyrillic run is cyan, the Latin one white.
    int cyan = 0, white = 0;
    for (int y = 40; y < 160; ++y)
        for (int x = 700; x < 1220; ++x) {
            const Color32 c = At(x, y);
            // Each comparison adds 0 or 1. The limits leave room for slightly blended pixels but
            // keep the two colours apart: cyan needs red under 60, white needs it over 200.
            cyan += c.r < 60 && c.g > 200 && c.b > 200;
            white += c.r > 200 && c.g > 200 && c.b > 200;
        }
    EXPECT_GT(cyan, 100);
    EXPECT_GT(white, 100);
    // The button's label is black on orange, inside the button.
    EXPECT_GT(CountUnlike(Rect(400, 40, 240, 80), Color32(255, 128, 0, 255)), 100);
}

TEST_F(CanvasDrawing, AnAlphaZeroCanvasGroupDrawsNothingButStillTakesTheTap) {
    auto* button = GameObject::Find("PlayButton")->GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(std::function<void()>([&clicks] { ++clicks; }));
    // A veil over the button, under a canvas group faded out.
    GameObject& veil = GameObject::Create("Veil");
    veil.GetTransform().SetParent(&GameObject::Find("WindowCheckCanvas")->GetTransform(), false);
    auto& rect = veil.AddComponent<RectTransform>();
    // With anchors and pivot at the bottom left, position and size are plain screen pixels: the
    // veil covers x 380 to 680 and y 20 to 140, which includes the probed point 410, 50 and the
    // whole button.
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 0);
    rect.anchoredPosition = Vector2(380, 20);
    rect.sizeDelta = Vector2(300, 120);
    veil.AddComponent<Image>().color = Color(0, 0, 0, 1);
    auto& group = veil.AddComponent<CanvasGroup>();
    group.alpha = 0;
    Step();
    EXPECT_EQ(At(410, 50), Color32(255, 128, 0, 255)) << "the veil is not drawn";
    Play("{\"tap\": \"PlayButton\"}", 4);
    EXPECT_EQ(clicks, 0) << "the invisible veil still blocks the tap";
    // Showing the veil proves that it really lies over the button. If it were misplaced, the
    // orange pixel above would have passed for the wrong reason.
    group.alpha = 1;
    Step();
    EXPECT_EQ(At(410, 50), Color32(0, 0, 0, 255)) << "the same veil at alpha 1";
    group.alpha = 0;
    group.blocksRaycasts = false;
    Play("{\"tap\": \"PlayButton\"}", 4);
    // The count is a running total: the blocked tap added nothing, so this is the first click.
    EXPECT_EQ(clicks, 1) << "once the group lets rays through, the button takes the tap";
}

// A picture stretched over the whole screen (the loading screen's) is drawn
// from its texture: its sky above, its ground below.
TEST_F(CanvasDrawing, AFullScreenPictureShowsItsTextureStretched) {
    GameObject& picture = GameObject::Create("Picture");
    picture.GetTransform().SetParent(&GameObject::Find("WindowCheckCanvas")->GetTransform(), false);
    auto& rect = picture.AddComponent<RectTransform>();
    rect.anchorMin = Vector2(0, 0);
    rect.anchorMax = Vector2(1, 1);
    // Anchors at opposite corners tie the rectangle to its parent's edges, and a size delta of 0
    // adds nothing to that, so it fills the parent.
    rect.sizeDelta = Vector2(0, 0);
    Sprite* home = Resources::Load<Sprite>("Sprites/Loading/Loading_Home");
    ASSERT_NE(home, nullptr);
    // Makes sure the sprite is backed by a texture file, since the colours below are meant to come
    // from the picture.
    ASSERT_FALSE(home->TextureFile().empty());
    picture.AddComponent<Image>().sprite = home;
    Step();
    EXPECT_EQ(At(60, 1040), Color32(70, 60, 90, 255)) << "sky: " << Describe(At(60, 1040));
    EXPECT_EQ(At(60, 40), Color32(45, 60, 35, 255)) << "ground: " << Describe(At(60, 40));
    EXPECT_EQ(At(1860, 40), Color32(45, 60, 35, 255)) << "the far corner: " << Describe(At(1860, 40));
}

TEST_F(CanvasDrawing, ATapOnTheNamedButtonClicksItOnce) {
    auto* button = GameObject::Find("PlayButton")->GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener(std::function<void()>([&clicks] { ++clicks; }));
    // The wait and the spare frames after the tap give a wrongly repeated click time to show up in
    // the count.
    Play("{\"tap\": \"PlayButton\"}\n{\"wait\": 5}", 10);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(InputSystem::Current().ScriptError());
}

TEST_F(CanvasDrawing, ADragAcrossTheListScrollsItAndClicksNothing) {
    GameObject* item = GameObject::Find("Item0");
    auto& itemButton = item->AddComponent<Button>();
    int clicks = 0;
    itemButton.onClick.AddListener(std::function<void()>([&clicks] { ++clicks; }));
    // A plain tap comes first to prove that the listener works; otherwise an unchanged count after
    // the drag would mean nothing.
    Play("{\"tap\": \"Item0\"}", 4);
    ASSERT_EQ(clicks, 1) << "a tap on the item clicks it";
    auto* list = GameObject::Find("ScrollList")->GetComponent<ScrollRect>();
    const float before = list->VerticalNormalizedPosition();
    const Color32 firstItemColour = At(1310, 330);
    // The drag takes 10 of the 14 frames, which leaves some for the release, when a mistaken click
    // would arrive.
    Play("{\"drag\": \"Item0\", \"by\": [0, 150], \"frames\": 10}", 14);
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
    EXPECT_LT(list->VerticalNormalizedPosition(), before) << "the content moved up: the list scrolled down";
    // Fails only when both points still show their old colours, so a change at either one is
    // enough.
    EXPECT_FALSE(At(1310, 330) == firstItemColour && At(1310, 230) == Color32(125, 58, 58, 255))
        << "the drawn list moved with it";
}

TEST_F(CanvasDrawing, AVeilCoversThePixelsWhoseCentresItHoldsAndBlendsThemOnce) {
    Step();
    std::vector<Color32> before;
    struct Edge {
        const char* what;
        int x, y;
        bool veiled;
    };
    // The veil spans x 380.4..480.6 and y 20.6..70.6: centres x + 0.5 and y + 0.5 inside it.
    const Edge probes[] = {
        {"left column", 380, 40, true},   {"left of it", 379, 40, false},  {"right column", 480, 40, true},
        {"right of it", 481, 40, false},  {"bottom row", 400, 21, true},   {"below it", 400, 20, false},
        {"top row", 400, 70, true},       {"above it", 400, 71, false},    {"inside", 430, 45, true},
    };
    for (const Edge& p : probes) before.push_back(At(p.x, p.y));
    GameObject& veil = GameObject::Create("Veil");
    veil.GetTransform().SetParent(&GameObject::Find("WindowCheckCanvas")->GetTransform(), false);
    auto& rect = veil.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0, 0);
    rect.anchoredPosition = Vector2(380.4f, 20.6f);
    // The right edge is 380.4 + 100.2 = 480.6 and the top is 20.6 + 50 = 70.6. Column 380 has its
    // centre at 380.5 and is covered, while row 20 has its centre at 20.5 and is not. Rounding the
    // edges outwards would wrongly take in row 20.
    rect.sizeDelta = Vector2(100.2f, 50);
    veil.AddComponent<Image>().color = Color(0, 0, 0, 0.5f);
    Step();
    for (std::size_t i = 0; i < std::size(probes); ++i) {
        const Edge& p = probes[i];
        const Color32 now = At(p.x, p.y), was = before[i];
        if (!p.veiled) {
            EXPECT_EQ(now, was) << p.what << ": " << Describe(now);
            continue;
        }
        // Half black over what was there, blended once.
        EXPECT_NEAR(now.r, was.r / 2, 1) << p.what << ": " << Describe(now);
        EXPECT_NEAR(now.g, was.g / 2, 1) << p.what << ": " << Describe(now);
        EXPECT_NEAR(now.b, was.b / 2, 1) << p.what << ": " << Describe(now);
    }

    // Turned, it is no longer a rectangle along the axes and still covers its middle.
    rect.pivot = Vector2(0.5f, 0.5f);
    rect.anchoredPosition = Vector2(430, 45);
    veil.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Step();
    const Color32 middle = At(430, 45);
    // Entry 8 of before is the inside probe, taken at this same point before there was a veil, so
    // turning must not blend it twice either.
    EXPECT_NEAR(middle.r, before[8].r / 2, 1) << Describe(middle);
    // Seen from the veil's centre, this pixel's centre lies at -49.5, -4.5. Turned back by 45
    // degrees, that is about 32 from the long axis, beyond the half height of 25.
    EXPECT_EQ(At(380, 40), before[0]) << "the turned veil leaves its old corner";
}

}  // namespace platform::testing
