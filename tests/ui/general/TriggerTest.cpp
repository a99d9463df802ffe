// Usable triggers: use and release with the window, the current trigger and
// the use handlers; the paths that release a trigger; the input limits; range
// handlers; the player's selection and key; what other screens call.
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/engine/Time.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/events/EventData.h"
#include "tests/ui/general/TriggerFixture.h"
#include "ui/general/BestTriggerSelector.h"
#include "ui/general/CursorIcon.h"
#include "ui/general/TriggerInputHandler.h"
#include "ui/general/TriggerRangeHandler.h"
#include "ui/general/TriggerUtility.h"

namespace triggertest {
namespace {

using Strings = std::vector<std::string>;

class TriggerTest : public TriggerWorld {
public:
    // Public because the close functions in the window test receive the fixture by reference and
    // need to run a frame through it.
    void StepOnce() { Step(); }

protected:
    // The press is seen during the one frame run here. The release is only queued, so it takes
    // effect in the next frame; two calls in a row hand that frame the release and then the new
    // press.
    void Press(platform::KeyCode key) {
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(key, true));
        Step();
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(key, false));
    }
};

TEST_F(TriggerTest, UsingTheTriggerInUseDoesNothingAndTogglingItReleasesIt) {
    UIWindow& window = MakeWindow("Bench");
    Trigger& bench = MakeTrigger("Bench", &window);
    Step();
    EXPECT_TRUE(bench.Use());
    EXPECT_TRUE(bench.IsActive());
    EXPECT_TRUE(window.IsVisible());
    // Use is not a toggle: a second call answers true without notifying the handlers again, so the
    // list still holds one entry.
    EXPECT_TRUE(bench.Use()) << "the trigger in use answers true";
    EXPECT_EQ(Calls(bench), Strings{"used"}) << "and does nothing";
    EXPECT_TRUE(bench.Toggle());
    EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(Calls(bench), (Strings{"used", "unused"}));
    EXPECT_TRUE(bench.Toggle()) << "and toggling it again uses it";
    EXPECT_TRUE(bench.IsActive());
}

// Using B while A is in use releases A by the forced path, also when A's own
// release test refuses: A's window, input limit and hide hook go with it.
TEST_F(TriggerTest, UsingAnotherTriggerReleasesTheOneInUseEvenWhenItRefuses) {
    const struct {
        const char* name;
        bool aRefuses;
    } cases[] = {{"A may be released", false}, {"A's CanUnUse refuses", true}};
    for (const auto& c : cases) {
        UIWindow& windowA = MakeWindow("WindowA");
        UIWindow& windowB = MakeWindow("WindowB");
        Trigger& a = MakeTrigger("A", &windowA);
        Trigger& b = MakeTrigger("B", &windowB);
        // Makes A push a player input limit when used, which gives the test one more thing that
        // the forced release has to undo.
        a.blockPlayerInput = true;
        Step();
        ASSERT_TRUE(a.Use()) << c.name;
        EXPECT_TRUE(InputManager::IsTopPlayerInputLimit(&a.GetGameObject())) << c.name;
        if (c.aRefuses) {
            // Being out of range is what makes CanUnUse refuse; the fixture had put the trigger in
            // range.
            a.SetInRange(false);
            EXPECT_FALSE(a.CanUnUse(hero)) << c.name;
        }
        // Must succeed in both rows: taking over goes past A's CanUnUse, otherwise A would keep
        // its window and its input limit while B became current.
        ASSERT_TRUE(b.Use()) << c.name;
        EXPECT_EQ(TriggerManager::CurrentTrigger(), &b) << c.name;
        EXPECT_FALSE(windowA.IsVisible()) << c.name;
        EXPECT_TRUE(windowB.IsVisible()) << c.name;
        EXPECT_EQ(Calls(a), (Strings{"used", "unused"})) << c.name;
        EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr) << c.name << ": A's limit went with it";
        // A's window coming and going later never releases B.
        windowA.Show();
        // If A were still hooked to its window, this hide would run a release while B is the one
        // in use.
        windowA.Hide();
        EXPECT_EQ(TriggerManager::CurrentTrigger(), &b) << c.name;
        EXPECT_TRUE(windowB.IsVisible()) << c.name;
        // The current trigger is static, so it is released before the objects go and the next row
        // starts with nothing in use.
        TriggerManager::SetCurrentTrigger(nullptr);
        for (platform::Object* o : {&windowA.GetGameObject(), &windowB.GetGameObject(), &a.GetGameObject(), &b.GetGameObject()})
            platform::DestroyImmediate(*o);
    }
}

// However the window goes, the trigger is released and the current trigger cleared.
TEST_F(TriggerTest, TheWindowGoingByAnyPathReleasesItsTrigger) {
    // Each row closes the window its own way; the fixture is passed along for the row that needs a
    // frame to finish.
    const struct {
        const char* name;
        std::function<void(UIWindow&, TriggerTest&)> close;
    } cases[] = {
        {"hide all", [](UIWindow&, TriggerTest&) { UIWindow::HideAll(); }},
        {"its close button", [](UIWindow& w, TriggerTest&) { w.Hide(); }},
        {"destroyed", [](UIWindow& w, TriggerTest& t) {
             // Destruction waits until the end of the frame, so this row runs that frame itself.
             platform::Destroy(w.GetGameObject());
             t.StepOnce();
         }},
    };
    for (const auto& c : cases) {
        // The window and the trigger share the name, which the clean-up at the end of the loop
        // relies on.
        UIWindow& window = MakeWindow("Chest");
        Trigger& chest = MakeTrigger("Chest", &window);
        chest.blockPlayerInput = true;
        Step();
        ASSERT_TRUE(chest.Use()) << c.name;
        c.close(window, *this);
        Step();
        EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr) << c.name;
        EXPECT_EQ(Calls(chest), (Strings{"used", "unused"})) << c.name;
        EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr) << c.name;
        // Holds in the destroyed row as well, where the trigger no longer has a window to show.
        EXPECT_TRUE(chest.Use()) << c.name << ": and it may be used again";
        EXPECT_TRUE(chest.IsActive()) << c.name;
        TriggerManager::SetCurrentTrigger(nullptr);
        platform::DestroyImmediate(chest.GetGameObject());
        // With the trigger's object gone, the name can only match the window. In the row that
        // destroyed it, nothing is found.
        if (platform::GameObject* left = platform::GameObject::Find("Chest")) platform::DestroyImmediate(*left);
    }
}

// While a window limits interface input, only triggers below it (or the one in use) may be used.
TEST_F(TriggerTest, AWindowThatLimitsInterfaceInputKeepsOtherTriggersUnusable) {
    platform::GameObject& modal = platform::GameObject::Create("Modal");
    // Placed under the modal object, which is what keeps it usable once interface input is limited
    // to that object.
    Trigger& inside = MakeTrigger("Inside", nullptr, &modal);
    Trigger& outside = MakeTrigger("Outside");
    Trigger& current = MakeTrigger("Current");
    Step();
    ASSERT_TRUE(current.Use());
    // Applied after Current is in use, since being in use is what exempts it from the limit in
    // CanUse.
    InputManager::LimitUiInputTo(&modal);
    const struct {
        Trigger* trigger;
        bool canUse;
    } cases[] = {{&inside, true}, {&outside, false}, {&current, true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.trigger->CanUse(hero), c.canUse) << c.trigger->GetGameObject().Name();
    EXPECT_FALSE(outside.Use());
    EXPECT_TRUE(Calls(outside).empty()) << "a refused use changes nothing";
    // The exemption covers use only. Until the limit is removed the trigger in use cannot be
    // released by the ordinary path.
    EXPECT_FALSE(current.CanUnUse(hero)) << "its release needs interface input too";
    InputManager::RemoveUiInputLimit(&modal);
    EXPECT_TRUE(current.CanUnUse(hero));
}

TEST_F(TriggerTest, APlayerEnteringARangeTwiceIsListedTwiceAndOneExitRemovesOne) {
    Trigger& door = MakeTrigger("Door");
    auto& range = door.GetGameObject().AddComponent<TriggerRangeHandler>();
    // Switches off the flag the fixture had set. When InRange answers true further down, that can
    // only come from the listed players.
    door.SetInRange(false);
    EXPECT_FALSE(door.InRange()) << "the range handler answers, not the flag";
    range.PlayerEntered(*hero);
    // Entries are not merged, so a player whose body enters twice is listed twice and needs two
    // exits to disappear.
    range.PlayerEntered(*hero);
    EXPECT_EQ(range.GetPlayersInRange(), (std::vector<Player*>{hero, hero}));
    EXPECT_TRUE(door.InRange());
    ASSERT_TRUE(door.Use());
    // One entry remains and the door still counts as in range, yet the trigger is released: a
    // single exit is enough for that.
    range.PlayerExited(*hero);
    EXPECT_EQ(range.GetPlayersInRange(), std::vector<Player*>{hero});
    EXPECT_FALSE(door.IsActive()) << "leaving releases the trigger in use";
    range.PlayerExited(*hero);
    EXPECT_TRUE(range.GetPlayersInRange().empty());
    EXPECT_FALSE(door.InRange());
    EXPECT_FALSE(door.Use());
}

TEST_F(TriggerTest, ATriggerWithUseWhenInRangeIsUsedAsThePlayerComesNear) {
    Trigger& plate = MakeTrigger("Plate");
    Trigger& ranged = MakeTrigger("Ranged");
    // A trigger with its own range handler is skipped by the player's area, so entering it below
    // must not list it.
    ranged.GetGameObject().AddComponent<TriggerRangeHandler>();
    // Undoes the fixture's setting, so that being in range has to come from AreaEnter.
    plate.SetInRange(false);
    plate.useWhenInRange = true;
    PlayerTriggerHandlerBase& handler = *hero->TriggerHandler();
    // Called directly in place of a physics contact. It lists the trigger, marks it in range and,
    // because of useWhenInRange, uses it in the same call.
    handler.AreaEnter(plate.GetGameObject());
    EXPECT_TRUE(plate.IsActive());
    EXPECT_TRUE(handler.IsInRange(&plate));
    handler.AreaEnter(ranged.GetGameObject());
    EXPECT_FALSE(handler.IsInRange(&ranged)) << "a trigger with its own range is left to it";
    // Leaving undoes the three effects of entering: the use, the range flag and the listing.
    handler.AreaExit(plate.GetGameObject());
    EXPECT_FALSE(plate.IsActive());
    EXPECT_FALSE(plate.InRange());
    EXPECT_FALSE(handler.IsInRange(&plate));
}

TEST_F(TriggerTest, BlockingPlayerInputHoldsTheLimitExactlyWhileInUse) {
    Trigger& seat = MakeTrigger("Seat");
    seat.blockPlayerInput = true;
    Step();
    ASSERT_TRUE(seat.Use());
    EXPECT_EQ(InputManager::TopPlayerInputLimit(), &seat.GetGameObject());
    ASSERT_TRUE(seat.UnUse());
    EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr);
    // An empty top could also come from a null entry, so the count shows that nothing stays on the
    // stack.
    EXPECT_EQ(InputManager::Player().Count(), 0u);
}

TEST_F(TriggerTest, DestroyingTheCurrentTriggerReleasesItAndTakesItsHandlers) {
    UIWindow& window = MakeWindow("Locker");
    Trigger& locker = MakeTrigger("Locker", &window);
    locker.blockPlayerInput = true;
    locker.GetGameObject().AddComponent<TriggerInputHandler>();
    // The player is listed by hand, since with a range handler present the trigger's own flag no
    // longer makes it usable.
    locker.GetGameObject().AddComponent<TriggerRangeHandler>().PlayerEntered(*hero);
    Trigger& other = MakeTrigger("Other");
    other.GetGameObject().AddComponent<TriggerInputHandler>();
    Step();
    ASSERT_TRUE(locker.Use());
    // These references are taken while the triggers exist; after the frames below, locker and
    // other no longer refer to live components.
    platform::GameObject& lockerObject = locker.GetGameObject();
    platform::GameObject& otherObject = other.GetGameObject();
    const std::vector<std::string>& calls = Calls(locker);
    // Destroys the component and not its object. The UseNotes component therefore survives, and
    // with it the list that calls refers to.
    platform::Destroy(locker);
    platform::Destroy(other);
    Step(2);
    EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr);
    EXPECT_FALSE(window.IsVisible());
    EXPECT_EQ(calls, (Strings{"used", "unused"}));
    EXPECT_EQ(InputManager::TopPlayerInputLimit(), nullptr);
    // The input and range handlers went with the trigger because it was in use. The other trigger
    // was idle, and its handler stays.
    EXPECT_EQ(lockerObject.GetComponent<TriggerInputHandler>(), nullptr);
    EXPECT_EQ(lockerObject.GetComponent<TriggerRangeHandler>(), nullptr);
    EXPECT_NE(otherObject.GetComponent<TriggerInputHandler>(), nullptr) << "a trigger not in use goes alone";
}

TEST_F(TriggerTest, TheInputHandlerReadsItsKeyAndClicksOnlyAsSet) {
    // Covers no key set, a matching key, a different key, and a mouse button set while a keyboard
    // key is pressed. The text is what both ToString and the action name must give.
    const struct {
        platform::KeyCode key;
        platform::KeyCode pressed;
        bool down;
        const char* text;
    } keys[] = {{platform::KeyCode::None, platform::KeyCode::E, false, "None"},
                {platform::KeyCode::E, platform::KeyCode::E, true, "E"},
                {platform::KeyCode::E, platform::KeyCode::F, false, "E"},
                {platform::KeyCode::Mouse0, platform::KeyCode::E, false, "Mouse0"}};
    Trigger& bench = MakeTrigger("Bench");
    auto& input = bench.GetGameObject().AddComponent<TriggerInputHandler>();
    for (const auto& c : keys) {
        input.keyCode = c.key;
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(c.pressed, true));
        Step();
        EXPECT_EQ(input.AreKeysDown(), c.down) << c.text;
        EXPECT_EQ(input.ToString(), c.text);
        EXPECT_EQ(input.actionInfo().actionName, c.text);
        EXPECT_EQ(input.actionInfo().icon, nullptr);
        // Releases the key and runs a frame, so the next row begins with the key up and its press
        // counts as a new one.
        platform::InputSystem::Current().Queue(platform::InputEvent::KeyEvent(c.pressed, false));
        Step();
    }
    // A default event is enough here, and one event serves all three clicks. Once useOnClick is
    // set a click toggles: the first uses the trigger, the second releases it.
    platform::PointerEventData click;
    input.OnPointerClick(click);
    EXPECT_FALSE(bench.IsActive()) << "useOnClick off: a click does nothing";
    input.useOnClick = true;
    input.OnPointerClick(click);
    EXPECT_TRUE(bench.IsActive());
    input.OnPointerClick(click);
    EXPECT_FALSE(bench.IsActive()) << "a second click releases it";
}

TEST_F(TriggerTest, AnInputHandlerWithoutATriggerSaysSo) {
    // Announced before the component is added, so that the message is already expected when it is
    // logged.
    ExpectError("TriggerInputHandlerBase used but no TriggerBase found on object.Name: Lonely");
    auto& input = platform::GameObject::Create("Lonely").AddComponent<TriggerInputHandler>();
    input.Use();  // nothing to toggle
    EXPECT_EQ(TriggerManager::CurrentTrigger(), nullptr);
}

// A selector that counts its calls and picks what it is told.
class CountingSelector : public BestTriggerSelectorBase {
public:
    // Mutable because SelectBest is const and still has to count.
    mutable int calls = 0;
    TriggerBase* pick = nullptr;
    // Ignores the candidates it is given, so a test can have a trigger selected without bringing
    // it into range.
    TriggerBase* SelectBest(const Player&, std::span<TriggerBase* const>) const override { return ++calls, pick; }
};

TEST_F(TriggerTest, TheSelectionRunsEveryFifthOfASecondAndEveryFrameWhileNoneIsSelected) {
    auto selector = std::make_shared<CountingSelector>();
    PlayerTriggerHandlerBase& handler = *hero->TriggerHandler();
    handler.selector = selector;
    Step(3);
    EXPECT_GE(selector->calls, 3) << "none selected: every frame";
    Trigger& bench = MakeTrigger("Bench");
    selector->pick = &bench;
    // Nothing is selected yet, so the selector is asked in this very frame and one step is enough.
    Step();
    ASSERT_EQ(handler.SelectedTrigger(), &bench);
    selector->calls = 0;
    Step(60);  // two seconds at 30 frames a second
    // 60 frames at 30 a second are 2 s, and 2 / 0.2 = 10 calls. The tolerance of 1 allows for
    // where the interval stood when counting began.
    EXPECT_NEAR(selector->calls, 10, 1) << "one selected: every 0.2 s";
    selector->pick = nullptr;
    // Seven frames last about 0.23 s, so at least one refresh falls due and drops the selection.
    // After that the selector is asked in each frame again, hence 4 calls in 4 frames.
    Step(7);
    EXPECT_EQ(handler.SelectedTrigger(), nullptr);
    selector->calls = 0;
    Step(4);
    EXPECT_GE(selector->calls, 4);
}

// Another reader of the E key that runs before the player's trigger handler.
class FirstReader : public platform::Behaviour {
    HF_TYPE_BODY(FirstReader)
public:
    std::function<void()> onKey;
    void Update() override {
        // An empty onKey is allowed and makes the reader do nothing, which the last part of the
        // key test uses.
        if (platform::InputSystem::Current().KeyDown(platform::KeyCode::E) && onKey) onKey();
    }
};
// A lower order updates earlier, so at -100 this reader sees the key before components at the
// default order.
HF_TYPE(FirstReader, "Tests.Ui.Triggers.FirstReader", HF_BASES(platform::Behaviour), .executionOrder = -100)

// The selected trigger's key uses it once per press: not again in the frame
// it was already used by another reader of the key, nor when another use took the press.
TEST_F(TriggerTest, TheSelectedTriggersKeyUsesItOncePerPress) {
    auto selector = std::make_shared<CountingSelector>();
    hero->TriggerHandler()->selector = selector;
    Trigger& chest = MakeTrigger("Chest");
    auto& input = chest.GetGameObject().AddComponent<TriggerInputHandler>();
    input.keyCode = platform::KeyCode::E;
    selector->pick = &chest;
    // Lets the handler select the chest first; a press goes to the selected trigger, so without
    // this frame it would find none.
    Step();
    Press(platform::KeyCode::E);
    EXPECT_TRUE(chest.IsActive());
    // This frame also takes in the queued release. Neither it nor the earlier press may toggle the
    // chest a second time.
    Step();
    EXPECT_TRUE(chest.IsActive()) << "still open a frame later";
    Press(platform::KeyCode::E);
    EXPECT_FALSE(chest.IsActive()) << "the next press releases it";

    auto& reader = platform::GameObject::Create("Reader").AddComponent<FirstReader>();
    // The chest is closed at this point, so the reader opens it first. If the handler then acted
    // on the same press, its toggle would close it again.
    reader.onKey = [&] { chest.Use(); };
    Step();
    Press(platform::KeyCode::E);
    EXPECT_TRUE(chest.IsActive()) << "used by the first reader, not released by the key in the same frame";
    // Claims the press without touching the chest, so the chest stays open only if the handler
    // respects the claim.
    reader.onKey = [] { PlayerTriggerHandlerBase::TakeKeyPress(); };
    Press(platform::KeyCode::E);
    EXPECT_TRUE(chest.IsActive()) << "a press another use took";
    input.SetEnabled(false);
    // With the reader out of the way nobody claims the press, so the chest staying open is due to
    // the disabled input handler alone.
    reader.onKey = nullptr;
    Press(platform::KeyCode::E);
    EXPECT_TRUE(chest.IsActive()) << "a switched-off input handler takes no keys";
}

// What other screens call on triggers, each as they call it.
TEST_F(TriggerTest, WhatOtherScreensCallAnswersAsTheyExpect) {
    Trigger& bench = MakeTrigger("Bench");
    auto& input = bench.GetGameObject().AddComponent<TriggerInputHandler>();
    input.keyCode = platform::KeyCode::E;
    input.useOnClick = true;
    platform::Sprite picture("Cursor", {8, 8});
    input.cursorIcon = CursorIcon(&picture, {3, 4});
    Trigger& far = MakeTrigger("Far");
    // Nobody is listed in this range, so the trigger is out of reach although MakeTrigger had set
    // its flag.
    auto& range = far.GetGameObject().AddComponent<TriggerRangeHandler>();
    Step();
    platform::PointerEventData pointer;
    // The rows run in order and build on one another: releasing needs the use before it, and
    // leaving the trigger needs the hover before it. Moving a row can change its answer.
    const struct {
        const char* call;
        std::function<bool()> holds;
    } cases[] = {
        {"CanUse in range", [&] { return bench.CanUse(hero); }},
        {"CanUse out of its range", [&] { return !far.CanUse(hero); }},
        {"Use", [&] { return bench.Use(hero) && bench.IsActive(); }},
        {"CanUnUse in use", [&] { return bench.CanUnUse(hero); }},
        {"the key and the click", [&] { return input.keyCode == platform::KeyCode::E && input.useOnClick; }},
        {"the range's radius", [&] {
             // The radius must reach both the handler's own field and the sphere collider on its
             // object, so both are compared.
             range.SetRadius(2.5f);
             return range.radius == 2.5f && far.GetGameObject().GetComponent<platform::SphereCollider>()->radius == 2.5f;
         }},
        {"the hovered trigger and its cursor", [&] {
             input.OnPointerEnter(pointer);
             return TriggerUtility::HasHoveredTrigger() && TriggerUtility::hoveredTrigger() == &bench &&
                    CursorIcon::Current() == input.cursorIcon;
         }},
        {"leaving the trigger", [&] {
             input.OnPointerExit(pointer);
             return !TriggerUtility::HasHoveredTrigger();
         }},
        {"CursorIcon.Enable", [&] {
             // A default icon, once enabled, replaces the current one, so Current must compare
             // equal to another default icon.
             CursorIcon().Enable();
             return CursorIcon::Current() == CursorIcon();
         }},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.holds()) << c.call;
}

}  // namespace
}  // namespace triggertest
