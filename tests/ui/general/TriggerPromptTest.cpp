// The trigger prompt: shown with the selected trigger's key icon and name,
// hidden when nothing is selected, following the current player.
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "tests/ui/general/TriggerFixture.h"
#include "ui/general/TriggerInputHandler.h"
#include "ui/general/TriggerUI.h"

namespace triggertest {
namespace {

// Adds a wired prompt to the trigger scene, so that selecting a trigger on the player's handler is
// enough to show it.
class TriggerPromptTest : public TriggerWorld {
protected:
    TriggerPromptTest() {
        platform::GameObject& go = platform::GameObject::Create("Prompt");
        platform::GameObject& iconObject = platform::GameObject::Create("Icon");
        iconObject.GetTransform().SetParent(&go.GetTransform(), false);
        platform::GameObject& labelObject = platform::GameObject::Create("Label");
        labelObject.GetTransform().SetParent(&go.GetTransform(), false);
        // The window name, the icon, the label and the key table are set while the object is off,
        // so they are in place when activation wakes the components.
        go.SetActive(false);
        window = &go.AddComponent<UIWindow>();
        window->windowName = "TriggerPrompt";
        prompt = &go.AddComponent<TriggerUI>();
        prompt->icon = &iconObject.AddComponent<platform::Image>();
        prompt->label = &labelObject.AddComponent<platform::Text>();
        // Only these two keys have an icon. Another key, such as F, takes the path that clears the
        // sprite and logs a warning.
        prompt->keyIcons = {{platform::KeyCode::E, &keyIcon}, {platform::KeyCode::Mouse0, &mouseIcon}};
        go.SetActive(true);
        Step();
    }

    // Takes a trigger from the fixture and adds the input handler that carries its key; a plain
    // MakeTrigger has no key at all.
    Trigger& Keyed(const std::string& name, platform::KeyCode key) {
        Trigger& trigger = MakeTrigger(name);
        trigger.GetGameObject().AddComponent<TriggerInputHandler>().keyCode = key;
        return trigger;
    }
    // Each comparison adds 0 or 1, so the result is the number of warnings that contain the text.
    int Warnings(const std::string& text) const {
        int n = 0;
        for (const auto& entry : log.Entries())
            n += entry.level == platform::LogLevel::Warning && entry.message.find(text) != std::string::npos;
        return n;
    }

    // The prompt's key table stores pointers to these sprites, so they are members and not locals
    // of the constructor.
    platform::Sprite keyIcon{"KeyIcon", {64, 64}};
    platform::Sprite mouseIcon{"MouseIcon", {64, 64}};
    UIWindow* window = nullptr;
    TriggerUI* prompt = nullptr;
};

TEST_F(TriggerPromptTest, ThePromptShowsTheSelectedTriggersKey) {
    // The last row differs from the one before it: a handler set to None still shows "None" and
    // warns, while a trigger without a handler leaves the label empty and logs nothing.
    const struct {
        const char* name;
        bool keyed;
        platform::KeyCode key;
        platform::Sprite* icon;
        const char* text;
        bool warns;
    } cases[] = {
        {"E", true, platform::KeyCode::E, &keyIcon, "E", false},
        {"the mouse", true, platform::KeyCode::Mouse0, &mouseIcon, "Mouse0", false},
        {"a key without an icon", true, platform::KeyCode::F, nullptr, "F", true},
        {"no key at all", true, platform::KeyCode::None, nullptr, "None", true},
        {"no input handler", false, platform::KeyCode::None, nullptr, "", false},
    };
    PlayerTriggerHandlerBase& handler = *hero->TriggerHandler();
    for (const auto& c : cases) {
        Trigger& trigger = c.keyed ? Keyed(c.name, c.key) : MakeTrigger(c.name);
        // Cleared after the trigger is made, so that only warnings raised by the selection are
        // counted.
        log.Clear();
        handler.SetSelectedTrigger(&trigger);
        EXPECT_TRUE(window->IsVisible()) << c.name;
        EXPECT_EQ(prompt->icon->sprite, c.icon) << c.name;
        EXPECT_EQ(prompt->label->GetText(), c.text) << c.name;
        // For the row with an empty text the search is for the bare prefix, so a missing-binding
        // warning about whatever key would fail it.
        EXPECT_EQ(Warnings(std::string(TriggerUI::kMissingBinding) + c.text), c.warns ? 1 : 0) << c.name;
        handler.SetSelectedTrigger(nullptr);
        EXPECT_FALSE(window->IsVisible()) << c.name << ": nothing selected hides it";
        platform::DestroyImmediate(trigger.GetGameObject());
    }
}

// A new current player brings its own selection; the old player's no longer reaches the prompt.
TEST_F(TriggerPromptTest, ThePromptFollowsTheCurrentPlayer) {
    Trigger& chest = Keyed("Chest", platform::KeyCode::E);
    Trigger& door = Keyed("Door", platform::KeyCode::Mouse0);
    PlayerTriggerHandlerBase& first = *hero->TriggerHandler();
    first.SetSelectedTrigger(&chest);
    EXPECT_EQ(prompt->label->GetText(), "E");
    // The newer player becomes current at once, and the prompt must move its subscription from the
    // first handler to the second.
    Player& second = platform::GameObject::Create("Second").AddComponent<Player>();
    ASSERT_EQ(players->CurrentPlayer(), &second);
    EXPECT_FALSE(window->IsVisible()) << "the new player has nothing selected";
    first.SetSelectedTrigger(&door);
    EXPECT_FALSE(window->IsVisible()) << "the old player's handler is no longer heard";
    second.TriggerHandler()->SetSelectedTrigger(&door);
    EXPECT_TRUE(window->IsVisible());
    EXPECT_EQ(prompt->label->GetText(), "Mouse0");
    // The prompt goes while it is still following the second player. The selection after it would
    // call a destroyed object if the prompt had not unsubscribed.
    platform::DestroyImmediate(prompt->GetGameObject());
    second.TriggerHandler()->SetSelectedTrigger(&chest);  // nothing left to reach
    platform::DestroyImmediate(second.GetGameObject());
}

// The prompt stands on its trigger's screen point, on a canvas of any scale: its
// rectangle, which places it in every layout phase, is what moves.
TEST_F(TriggerPromptTest, ThePromptStandsOnItsTriggersScreenPoint) {
    platform::GameObject& eye = platform::GameObject::Create("Camera");
    // The test hands the prompt no camera, so it has to be found by this tag.
    eye.SetTag("MainCamera");
    platform::Camera& camera = eye.AddComponent<platform::Camera>();
    // At factor 2 one canvas unit covers two pixels, so a point at pixel 400 lies at 200 units. A
    // prompt that ignored the factor would pass the first round and miss in the second.
    for (const float scaleFactor : {1.0f, 2.0f}) {
        SCOPED_TRACE(scaleFactor);
        platform::GameObject& canvasObject = platform::GameObject::Create("Canvas");
        canvasObject.AddComponent<platform::RectTransform>();
        canvasObject.AddComponent<platform::Canvas>().SetScaleFactor(scaleFactor);
        platform::GameObject& go = platform::GameObject::Create("Prompt");
        go.GetTransform().SetParent(&canvasObject.GetTransform(), false);
        go.SetActive(false);
        auto& rect = go.AddComponent<platform::RectTransform>();
        // Both anchors sit in the canvas's lower left corner, so the anchored position counts from
        // there. The pivot is the middle of the bottom edge, so the 220 wide rectangle reaches 110
        // to either side of the point and stands above it.
        rect.anchorMin = rect.anchorMax = platform::Vector2::Zero();
        rect.pivot = platform::Vector2(0.5f, 0);
        rect.sizeDelta = platform::Vector2(220, 64);
        go.AddComponent<UIWindow>().windowName = "TriggerPrompt";
        go.AddComponent<TriggerUI>().followTrigger = true;
        go.SetActive(true);
        Step();
        Trigger& chest = Keyed("Chest", platform::KeyCode::E);
        // Ahead of the camera, which stands at the origin looking along z, and off its axis in x
        // and y, so a prompt left at the screen's centre would not match.
        chest.GetTransform().SetPosition({2, 1, 10});
        hero->TriggerHandler()->SetSelectedTrigger(&chest);
        Step(2);
        // Runs before the transform is read, so that the comparison uses the rectangle's present
        // placement.
        rect.Sync();
        const platform::Vector3 expected = camera.WorldToScreenPoint(chest.GetTransform().Position());
        const platform::Vector3 standing = go.GetTransform().Position();
        EXPECT_NEAR(standing.x, expected.x, 0.01f);
        EXPECT_NEAR(standing.y, expected.y, 0.01f);
        hero->TriggerHandler()->SetSelectedTrigger(nullptr);
        platform::DestroyImmediate(chest.GetGameObject());
        // Takes the child prompt with it, so the second scale starts without the first round's
        // prompt. The fixture's own prompt stays throughout.
        platform::DestroyImmediate(canvasObject);
    }
}

}  // namespace
}  // namespace triggertest
