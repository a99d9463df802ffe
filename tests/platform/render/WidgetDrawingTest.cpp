// The widgets of the "WidgetWindow" scene as drawn off-screen: a button's
// colour in each of its states, an inline sprite in a label, a raw image.

#include <functional>

#include "platform/input/InputScript.h"
#include "platform/ui/widgets/Button.h"
#include "platform/engine/Texture.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/Text.h"
#include "tests/platform/render/RenderWorld.h"
#include "tests/platform/ui/WidgetWindow.h"
#include "tests/SourcePaths.h"

namespace platform::testing {

namespace {

// Loads the widget scene, changes a widget or plays scripted mouse input, steps the engine and
// reads the drawn pixels back. A change shows only once a Step has drawn a new frame, so the tests
// step between changing and reading. Pixel coordinates count from the bottom left and are fixed
// numbers that fit this scene at 1920 by 1080; another screen size or a moved widget would make
// them miss.
class WidgetDrawing : public RenderWorld {
protected:
    // Runs after RenderWorld's constructor, whose 960 by 540 it replaces, and before SetUp, so the
    // scene is loaded at the size the coordinates assume.
    WidgetDrawing() { Screen::SetResolution(1920, 1080, false); }

    // A fatal failure here keeps the test body from running against a scene that did not load.
    void SetUp() override { ASSERT_NE(LoadWidgetWindow(engine, DataPath("scenes/WidgetWindow.json")), nullptr); }

    Color32 At(int x, int y) { return renderer.PixelAt(x, y); }

    // Pixels inside the screen rectangle of exactly the colour c.
    int Count(const Rect& r, Color32 c) {
        int count = 0;
        // The far edges are left out: Rect(100, 700, 400, 80) covers x 100 to 499 and y 700 to
        // 779. Blended edge pixels do not match c exactly and are not counted.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (At(x, y) == c) ++count;
        return count;
    }
};

}  // namespace

TEST_F(WidgetDrawing, AButtonShowsEachOfItsFiveStatesInItsColour) {
    auto* play = GameObject::Find("Canvas/Play")->GetComponent<Button>();
    // The first row expects Normal, which a button still holding the selection would not report.
    EventSystem::current()->SetSelectedGameObject(nullptr);
    struct State {
        const char* name;
        std::function<void()> enter;
        Selectable::SelectionState state;
        Color32 drawn;
    };
    const Vector2 over{200, 140}, away{800, 1000};
    // The rows build on one another and must keep their order: the button pressed in the third is
    // released in the fourth, which leaves it selected once the pointer has moved away.
    const State states[] = {
        {"normal", [] {}, Selectable::SelectionState::Normal, {255, 255, 255, 255}},
        {"highlighted", [&] { InputScript().MoveMouse(over).Play(); }, Selectable::SelectionState::Highlighted, {255, 255, 0, 255}},
        {"pressed", [&] { InputScript().MouseDown(0, over).Play(); }, Selectable::SelectionState::Pressed, {255, 0, 0, 255}},
        {"selected", [&] { InputScript().MouseUp(0, over).Wait(1).MoveMouse(away).Play(); },
         Selectable::SelectionState::Selected, {0, 255, 0, 255}},
        {"disabled", [&] { play->SetInteractable(false); }, Selectable::SelectionState::Disabled, {0, 0, 255, 255}},
    };
    for (const State& s : states) {
        SCOPED_TRACE(s.name);
        s.enter();
        // Several frames, because the fourth row's script itself waits one between the release and
        // the move.
        Step(3);
        EXPECT_EQ(play->CurrentSelectionState(), s.state);
        EXPECT_EQ(At(200, 140), s.drawn) << Describe(At(200, 140));
    }
    play->SetInteractable(true);
    Step();
    EXPECT_EQ(At(200, 140), Color32(0, 255, 0, 255)) << "enabled again, and still selected";
}

TEST_F(WidgetDrawing, ADisabledButtonWithTheDefaultTintsLooksDimmed) {
    auto* next = GameObject::Find("Canvas/Next")->GetComponent<Button>();
    // Read before disabling, so the test compares the button with itself and needs no fixed
    // colour.
    const Color32 normal = At(500, 140);
    next->SetInteractable(false);
    Step(12);  // past the tint's fade
    const Color32 disabled = At(500, 140);
    // Red, green and blue must each fall by more than 60, so 255 has to end at 194 or lower; a
    // mere change of hue does not pass.
    for (int channel : {0, 1, 2}) {
        const int n = channel == 0 ? normal.r : channel == 1 ? normal.g : normal.b;
        const int d = channel == 0 ? disabled.r : channel == 1 ? disabled.g : disabled.b;
        EXPECT_GT(n - d, 60) << Describe(normal) << " against " << Describe(disabled);
    }
}

TEST_F(WidgetDrawing, AnInlineSpriteDrawsTheNamedSpritesImage) {
    // The sprite's upper half is teal; nothing else on the label is.
    const Rect label(100, 700, 400, 80);
    const Color32 teal{0, 160, 160, 255};
    // The label's rectangle holds 400 * 80 = 32000 pixels; 300 rules out a few stray matches
    // without fixing the sprite's drawn size.
    EXPECT_GT(Count(label, teal), 300);
    GameObject::Find("Canvas/Coins")->GetComponent<Text>()->SetText("<sprite name=NoSuchSprite> 100");
    Step();
    EXPECT_EQ(Count(label, teal), 0) << "an unknown name leaves a blank";
}

TEST_F(WidgetDrawing, ARawImageDrawsThePartOfItsTextureItsUvRectNames) {
    auto* photo = GameObject::Find("Canvas/Photo")->GetComponent<RawImage>();
    const Color32 plain = Color(0, 0.5f, 1, 1);
    EXPECT_EQ(At(650, 750), plain) << "without a texture, a rectangle of its colour: " << Describe(At(650, 750));

    // The check icon: teal above, white below, inside a dark border.
    Texture2D icon("WindowCheckIcon", 64, 64, std::string(HF_CONTENT_DIR) + "/resources/Sprites/WindowCheckIcon.png");
    photo->texture = &icon;
    // White leaves the texture's own colours untinted, as the exact comparisons below need.
    photo->color = Color::White();
    Step();
    const Color32 teal{0, 160, 160, 255}, white{255, 255, 255, 255};
    // y counts upwards, so 770 falls in the icon's teal upper half and 725 in its white lower
    // half.
    EXPECT_EQ(At(650, 770), teal) << Describe(At(650, 770));
    EXPECT_EQ(At(650, 725), white) << Describe(At(650, 725));
    photo->uvRect = Rect(0, 0.5f, 1, 0.5f);  // the upper half, stretched over the whole rectangle
    Step();
    // The pixel that was white a frame ago now samples the upper half.
    EXPECT_EQ(At(650, 725), teal) << Describe(At(650, 725));
    photo->texture = nullptr;  // the texture goes before the scene
    Step();
}

}  // namespace platform::testing
