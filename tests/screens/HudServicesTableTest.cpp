// The HUD services other parts of the game call, each called as its callers
// call it, on the shipped home: every name reaches one type (the older names
// of a service are that type, not a second copy), and the call does what the
// callers rely on.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/profile/NameChangeController.h"
#include "game/locations/hud/InteractionProgressUI.h"
#include "game/core/events/GameEvents.h"
#include "game/locations/hud/MiniMapMarker.h"
#include "game/player/PlayerBus.h"
#include "game/player/PlayerMovementController.h"
#include "game/monetisation/shop/ShopController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/hud/back/SlotClickRelay.h"
#include "screens/hud/dailyquests/DailyQuestWindow.h"
#include "screens/hud/dailyreward/DailyRewardWindow.h"
#include "screens/hud/nextday/NextDayTimerButton.h"
#include "screens/hud/battlepass/BattlePassHudButton.h"
#include "screens/hud/NotificationView.h"
#include "screens/hud/toasts/ShowTrigger.h"
#include "game/core/events/NotificationSetEvent.h"
#include "screens/hud/MovementJoystick.h"
#include "screens/hud/OnScreenStickControl.h"
#include "screens/hud/enemy/EnemyHealthBar.h"
#include "screens/hud/enemy/EnemyHealthBarView.h"
#include "game/player/tracking/EnemyTrackingController.h"
#include "screens/hud/back/SystemMessageLabel.h"
#include "screens/hud/actions/HudButtonKind.h"
#include "screens/hud/actions/StealthHudButton.h"
#include "screens/hud/toasts/FloatingTextsUIController.h"
#include "screens/hud/toasts/InnerMonologueHud.h"
#include "screens/hud/tooltips/ItemIconCountView.h"
#include "screens/hud/widgets/ClickRelay.h"
#include "screens/hud/dailyreward/UpgradeRewardController.h"
#include "screens/hud/nextday/NextDayWindow.h"
#include "screens/hud/player/DeathPopupView.h"
#include "screens/hud/player/ReanimationDroneView.h"
#include "screens/hud/popups/JumpPopupAnimator.h"
#include "screens/hud/rewards/RewardIconCatalog.h"
#include "screens/hud/tooltips/ItemTooltipView.h"
#include "screens/hud/widgets/HoldPressButton.h"
#include "game/progression/dailyreward/DailyRewardTypes.h"
#include "platform/assets/Resources.h"
#include "tests/game/BootedGame.h"
#include "tests/game/locations/doors/DoorScene.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/general/PointerClickRelay.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/UiControllersLocator.h"
#include "ui/general/UiPressReporter.h"
#include "ui/windows/WindowRegistrar.h"

namespace gametest {

// Counts the clicks a relay passes on.
class ClickCounter : public platform::Object {
    // Its address and OnClicked are handed to the relays as one handler pair, an object with a
    // member function. The home's own buttons outlive a counter made inside a table row, so a row
    // that adds one there has to remove it before returning.
    HF_TYPE_BODY(ClickCounter)
public:
    // Starts at zero for a counter made new in its row, so the total needs no reading beforehand.
    int clicks = 0;
    // Takes no arguments, which lets the same handler serve ClickRelay's clicks and
    // HoldPressButton's releases.
    void OnClicked() { ++clicks; }
};
HF_TYPE(ClickCounter, "Tests.Screens.ClickCounter", HF_BASES(platform::Object))

// Keeps the slots a slot relay passes on.
class SlotCatcher : public platform::Object {
    HF_TYPE_BODY(SlotCatcher)
public:
    // The slots in order of arrival. The pointers are borrowed from the scene and are compared,
    // not dereferenced.
    std::vector<game::hud::SlotClickRelay::Slot*> slots;
    // Nothing is filtered: the same slot passed twice gives two entries, so the size of the list
    // shows how often the relay called.
    void OnSlot(game::hud::SlotClickRelay::Slot* slot) { slots.push_back(slot); }
};
HF_TYPE(SlotCatcher, "Tests.Screens.SlotCatcher", HF_BASES(platform::Object))

namespace {

// The loot screens' press reporter and the tutorial's are one type.
static_assert(std::is_same_v<game::general::UiPressReporter, game::general::TutorialPressReporter>);

// One row of a table: a service and the code that calls it and checks the outcome. The checks sit
// in a function of their own because a failed ASSERT_ returns from the function it is in, so it
// ends that row and the loop goes on to the next.
struct Service {
    // Points at a string literal, so it stays valid for the whole run. The loop puts it in the
    // trace, where it tells which row a failure belongs to.
    const char* name;  // as the callers call it
    // A std::function, so that rows with captures and rows without fit in the same array.
    std::function<void()> callAndCheck;
};

// Boots one game as far as the home and runs the rows on it in table order. They share that home,
// so a row that opens a window or popup closes it again, and a row that needs an object of its own
// creates a probe and destroys it.
TEST(HudServicesTable, EachServiceCalledAsItsCallersCallItReachesItsOneType) {
    // Declared before the run, so it is destroyed after it: the game is gone before the folder
    // object whose path it was given.
    platform::testing::TemporaryFolder data;
    BootedGame run(data.Path());
    // The rows look up objects of the home, so without it the test stops here instead of failing
    // in row after row.
    ASSERT_TRUE(ReachHome(run));
    using game::general::UiControllersLocator;

    // The rows without captures reach the game through instances and scene searches. The slot
    // relay's row captures the run because it has to step the engine.
    const Service services[] = {
        {"UiControllersLocator.Instance holds the shop and the tutorial's reference controller",
         [] {
             // The instance and the object found by searching the scene must be the same pointer.
             // The two static getters are then compared with what the locator's own controllers
             // manager returns for the same types.
             UiControllersLocator* locator = UiControllersLocator::Instance();
             ASSERT_NE(locator, nullptr);
             EXPECT_EQ(Only<UiControllersLocator>(), locator) << "one locator";
             EXPECT_EQ(UiControllersLocator::Shop(), locator->ControllersManager()->Get<game::ShopController>());
             EXPECT_EQ(UiControllersLocator::ReferenceController(),
                       locator->ControllersManager()->Get<game::general::ReferenceController>());
         }},
        {"UiPressReporter, TutorialPressReporter and ElementPressReporter are one component",
         [] {
             // Compares the addresses of the registered type information. The static_assert above
             // settles that the C++ types are equal; this checks that the engine's type lookup
             // agrees.
             EXPECT_EQ(&platform::TypeOf<game::general::UiPressReporter>(),
                       &platform::TypeOf<game::general::TutorialPressReporter>());
         }},
        {"PointerClickRelay.GetOrAdd, then a click raises Clicked with the pointer data",
         [] {
             platform::GameObject& object = platform::GameObject::Create("RelayProbe");
             auto& relay = game::general::PointerClickRelay::GetOrAdd(object);
             // A second relay on the object would have another address, so equal addresses show
             // that the first one was found again.
             EXPECT_EQ(&game::general::PointerClickRelay::GetOrAdd(object), &relay) << "get-or-add adds once";
             platform::PointerEventData pointer;
             pointer.position = {12, 34};
             platform::Vector2 seen;
             auto connection =
                 relay.Clicked().Connect([&](platform::PointerEventData& clicked) { seen = clicked.position; });
             // The click is delivered by a direct call, with no canvas or event system involved.
             // The handler copies the position out, so finding (12, 34) in seen shows that the
             // caller's own event data came through.
             relay.OnPointerClick(pointer);
             EXPECT_EQ(seen, platform::Vector2(12, 34));
             platform::DestroyImmediate(object);
         }},
        {"WindowRegistrar.Register and Unregister",
         [] {
             game::windows::WindowRegistrar* registrar = game::windows::WindowRegistrar::Instance();
             ASSERT_NE(registrar, nullptr) << "the home has the registrar";
             // The home may already have a window open, so the row remembers the answer and
             // expects it back after Unregister, rather than expecting false. In between it must
             // be true whatever it was before.
             const bool before = registrar->HasOpenWindows();
             registrar->Register("HudServicesProbe");
             EXPECT_TRUE(registrar->HasOpenWindows());
             registrar->Unregister("HudServicesProbe");
             EXPECT_EQ(registrar->HasOpenWindows(), before);
         }},
        {"TimerText.Set shows the duration and counts it down",
         [] {
             platform::GameObject& object = platform::GameObject::Create("TimerProbe");
             auto& label = object.AddComponent<platform::Text>();
             auto& timer = object.AddComponent<game::hud::TimerText>();
             // The row gives the timer no label, so the text checked next has to reach the Text on
             // the same object. The duration is 1 hour 30 minutes; the check asks just for some
             // text, which leaves the format free to change.
             timer.Set(platform::TimeSpan::FromMinutes(90));
             EXPECT_FALSE(label.GetText().empty());
             EXPECT_TRUE(timer.Counting());
             platform::DestroyImmediate(object);
         }},
        {"ItemIconCountView.Set shows the count only above one",
         [] {
             platform::GameObject& object = platform::GameObject::Create("IconProbe");
             auto& view = object.AddComponent<game::hud::ItemIconCountView>();
             platform::GameObject& count = platform::GameObject::Create("Count");
             // The count sits on a child object, so it can be switched off without hiding the view
             // and its icon. Being a child, it is also destroyed together with the probe at the
             // end.
             count.GetTransform().SetParent(&object.GetTransform(), false);
             // The view is built in code and not loaded from a scene, so its references are filled
             // in by hand before the first Set.
             view.countLabel = &count.AddComponent<platform::Text>();
             view.icon = &object.AddComponent<platform::Image>();
             // Both calls pass no icon, so the count alone differs: 1 switches the label's object
             // off, 3 switches it on and writes "3".
             view.Set(nullptr, 1);
             EXPECT_FALSE(count.ActiveSelf());
             view.Set(nullptr, 3);
             EXPECT_TRUE(count.ActiveSelf());
             EXPECT_EQ(view.countLabel.Get()->GetText(), "3");
             platform::DestroyImmediate(object);
         }},
        {"ClickRelay.AddClicked and RemoveClicked",
         [] {
             platform::GameObject& object = platform::GameObject::Create("ClickProbe");
             auto& relay = object.AddComponent<game::hud::ClickRelay>();
             ClickCounter counter;
             relay.AddClicked({&counter, &ClickCounter::OnClicked});
             platform::PointerEventData pointer;
             relay.OnPointerClick(pointer);
             // The pair is built anew here and still has to match the one added, so handlers are
             // matched by object and method, not by which pair instance was passed.
             relay.RemoveClicked({&counter, &ClickCounter::OnClicked});
             relay.OnPointerClick(pointer);
             // Two clicks were sent and the handler was removed between them. A count of 0 would
             // mean the first was lost, 2 that the removal did nothing.
             EXPECT_EQ(counter.clicks, 1);
             platform::DestroyImmediate(object);
         }},
        {"NameChangeController: one on the home, the player's own name and a name with a comma are refused",
         [] {
             auto* names = Only<game::NameChangeController>();
             ASSERT_NE(names, nullptr) << "one name-change controller";
             // Uses whatever name the player has at the moment, so the check doesn't depend on the
             // default name.
             EXPECT_FALSE(names->IsValidName(names->GetName())) << "the same name again";
             EXPECT_FALSE(names->IsValidName("Sur,vivor"));
             // The sense is the opposite of IsValidName: true means refused. The space is the one
             // character here that isn't a letter, so it is what gets forbidden.
             EXPECT_TRUE(game::NameChangeController::HasForbiddenCharacter("two words"));
         }},
        {"SystemMessageLabel.SetMessage sets every label's system term, the default one for an empty message",
         [] {
             auto* system = game::hud::SystemMessageLabel::Instance();
             ASSERT_NE(system, nullptr) << "the home's inventory HUD holds it";
             // With no labels the loops below would check nothing and still pass.
             ASSERT_FALSE(system->labels.empty());
             // The caller gives the bare message name and the label puts the "System/" category in
             // front: "NoInternet" becomes the term "System/NoInternet".
             system->SetMessage("NoInternet");
             for (const auto& label : system->labels) EXPECT_EQ(label.Get()->GetTerm(), "System/NoInternet");
             // An empty message doesn't become the bare prefix "System/"; it brings back the
             // default term. This also leaves the labels on that term for the rows that follow.
             system->SetMessage("");
             for (const auto& label : system->labels)
                 EXPECT_EQ(label.Get()->GetTerm(), game::hud::SystemMessageLabel::kDefaultTerm);
         }},
        {"NextDayWindow.Open and Close: the one Next Day window shows and hides its window",
         [] {
             auto* nextDay = Only<game::hud::NextDayWindow>();
             ASSERT_NE(nextDay, nullptr) << "one Next Day window";
             nextDay->Open();
             EXPECT_TRUE(nextDay->IsOpen());
             ASSERT_NE(nextDay->window.Get(), nullptr);
             // The open flag and the window object's active state are checked separately, here and
             // after Close, since either could change without the other.
             EXPECT_TRUE(nextDay->window.Get()->ActiveSelf());
             nextDay->Close();
             EXPECT_FALSE(nextDay->IsOpen());
             EXPECT_FALSE(nextDay->window.Get()->ActiveSelf());
         }},
        {"DeathPopupView: one on the inventory HUD, SurviveTimeText shows hours, minutes and seconds",
         [] {
             ASSERT_NE(Only<game::hud::DeathPopupView>(), nullptr) << "one death popup";
             // 3725 seconds are 1 * 3600 + 2 * 60 + 5, so 1 hour, 2 minutes and 5 seconds. The
             // checks look for each number followed by a space and leave out the unit words, so
             // these may be translated.
             const std::string text = game::hud::DeathPopupView::SurviveTimeText(3725);
             EXPECT_NE(text.find("1 "), std::string::npos) << text;
             EXPECT_NE(text.find("2 "), std::string::npos) << text;
             EXPECT_NE(text.find("5 "), std::string::npos) << text;
             // A negative time reads the same as zero.
             EXPECT_EQ(game::hud::DeathPopupView::SurviveTimeText(-5), game::hud::DeathPopupView::SurviveTimeText(0));
         }},
        {"ReanimationDroneView.StartFlight sets the one drone flying, and its flight ends",
         [] {
             auto* drone = Only<game::hud::ReanimationDroneView>();
             ASSERT_NE(drone, nullptr) << "one reanimation drone";
             drone->StartFlight({0, 0, 0});
             EXPECT_TRUE(drone->Flying());
             // Time is fed by hand, half a second a step, without running engine frames. The limit
             // of 100 steps allows 50 seconds of flight, so a flight that didn't end would fail
             // the check below instead of hanging the test.
             for (int step = 0; step < 100 && drone->Flying(); ++step) drone->Advance(0.5f);
             EXPECT_FALSE(drone->Flying());
         }},
        {"HoldPressButton: a press let go before the hold time raises nothing",
         [] {
             // The true includes inactive objects, so buttons inside closed windows are found as
             // well.
             const auto buttons = platform::FindObjectsOfType<game::hud::HoldPressButton>(true);
             ASSERT_FALSE(buttons.empty()) << "the home's hold buttons";
             game::hud::HoldPressButton* button = buttons.front();
             ClickCounter released;
             button->AddReleased({&released, &ClickCounter::OnClicked});
             platform::PointerEventData pointer;
             // The release follows directly, with no frame stepped in between, so no hold time can
             // build up.
             button->OnPointerDown(pointer);
             EXPECT_TRUE(button->Pressing());
             button->OnPointerUp(pointer);
             EXPECT_FALSE(button->Pressing());
             EXPECT_FALSE(button->IsHeld());
             // The button belongs to the home and outlives the counter, which is a local of this
             // row; the handler has to be gone before the row returns.
             button->RemoveReleased({&released, &ClickCounter::OnClicked});
             EXPECT_EQ(released.clicks, 0);
         }},
        {"UpgradeRewardController.Show and Close: the one upgrade popup shows and opens its jump",
         [] {
             auto* upgrade = Only<game::hud::UpgradeRewardController>();
             ASSERT_NE(upgrade, nullptr) << "one upgrade popup";
             // A default day state is enough, as the row checks that the popup appears and not
             // what it offers.
             upgrade->Show(game::DailyRewardDayState{});
             EXPECT_TRUE(upgrade->IsShown());
             EXPECT_TRUE(upgrade->GetGameObject().ActiveSelf());
             upgrade->Close();
             EXPECT_FALSE(upgrade->IsShown());
         }},
        {"JumpPopupAnimator.Open: the upgrade popup's jump starts one screen away from its resting place",
         [] {
             auto* upgrade = Only<game::hud::UpgradeRewardController>();
             ASSERT_NE(upgrade, nullptr);
             game::hud::JumpPopupAnimator* jump = upgrade->jump.Get();
             ASSERT_NE(jump, nullptr) << "the upgrade popup has its jump";
             // The animator's Rect may be left unset; the row then takes the RectTransform on the
             // animator's own object as the one that moves.
             platform::RectTransform* rect =
                 jump->Rect.Get() ? jump->Rect.Get() : jump->GetGameObject().GetComponent<platform::RectTransform>();
             ASSERT_NE(rect, nullptr);
             // Read before Open and compared right after it, with no frame stepped, so the
             // animation has had no time to move the popup away from its start.
             const platform::Vector2 start = jump->StartPoint();
             EXPECT_NE(start, platform::Vector2(0, 0));
             jump->Open();
             EXPECT_EQ(rect->AnchoredPosition(), start) << "an open starts at the far point";
             jump->Close();
         }},
        {"RewardIconCatalog loaded by its resource name gives DefaultIcon for an unknown item",
         [] {
             // The catalogue is a shared asset loaded by name. The row reads it and doesn't
             // destroy it.
             const auto* catalog =
                 platform::Resources::Load<game::hud::RewardIconCatalog>(game::hud::RewardIconCatalog::kResource);
             ASSERT_NE(catalog, nullptr) << "the shipped icon catalogue";
             // The id is 16 below 2^32, near the top of the 32-bit range, and stands for an item
             // the catalogue doesn't list.
             EXPECT_EQ(catalog->GetItemIcon(0xFFFFFFF0u), catalog->DefaultIcon());
         }},
        {"ItemTooltipView.Show puts the body text on the home's tooltip",
         [] {
             const auto tooltips = platform::FindObjectsOfType<game::hud::ItemTooltipView>(true);
             ASSERT_FALSE(tooltips.empty());
             game::hud::ItemTooltipView* tooltip = tooltips.front();
             ASSERT_NE(tooltip->body.Get(), nullptr);
             tooltip->Show("Wood", "Burns well", {0, 0, 0});
             EXPECT_EQ(tooltip->body.Get()->GetText(), "Burns well");
             // Hides the tooltip again, so it doesn't stay over the home for the later rows.
             tooltip->SetActive(false);
         }},
        {"BattlePassHudView is BattlePassHudButton: one on the home, Refresh follows the running pass, the badge its count",
         [] {
             auto* pass = Only<game::hud::BattlePassHudButton>();
             ASSERT_NE(pass, nullptr) << "one battle pass HUD button";
             pass->Refresh();
             ASSERT_NE(pass->button.Get(), nullptr);
             // The running pass object may be unset. Where it is set, it must be active exactly
             // when the button can be pressed, so the check holds whether or not a pass is running
             // during the test.
             if (platform::GameObject* running = pass->runningPass.Get()) {
                 EXPECT_EQ(running->ActiveSelf(), pass->button.Get()->Interactable());
             }
             game::hud::NotificationView* badge = pass->badge.Get();
             ASSERT_NE(badge, nullptr);
             ASSERT_NE(badge->countText.Get(), nullptr);
             // The event goes straight to the handler and not over the bus, so this checks how the
             // button treats a count: 3 for the battle pass becomes the text "3" on its badge.
             pass->OnBadge(game::NotificationSetEvent(game::NotificationType::BattlePass, 3));
             EXPECT_EQ(badge->countText.Get()->GetText(), "3");
         }},
        {"DailyRewardWindow: the one daily reward window, Open makes it the Instance, and Close",
         [] {
             auto* daily = Only<game::hud::DailyRewardWindow>();
             ASSERT_NE(daily, nullptr) << "one daily reward window";
             daily->Open();
             EXPECT_TRUE(daily->IsOpen());
             // Compared while the window is open, because opening is what makes it the instance.
             EXPECT_EQ(game::hud::DailyRewardWindow::Instance(), daily) << "the open window is the one callers reach";
             daily->Close();
             EXPECT_FALSE(daily->IsOpen());
         }},
        {"DailyQuestWindow: the one daily quest window, Open shows it and Close hides it",
         [] {
             auto* quests = Only<game::hud::DailyQuestWindow>();
             ASSERT_NE(quests, nullptr) << "one daily quest window";
             quests->Open();
             EXPECT_TRUE(quests->IsOpen());
             quests->Close();
             EXPECT_FALSE(quests->IsOpen());
         }},
        {"NextDayTimerButton.Refresh: with the timed reward never active, the ready face shows, not the timer",
         [] {
             auto* button = Only<game::hud::NextDayTimerButton>();
             ASSERT_NE(button, nullptr) << "one Next Day timer button";
             // Ready and timer are two separate objects, and Refresh has to set both: one on, the
             // other off.
             button->Refresh();
             ASSERT_NE(button->readyObject.Get(), nullptr);
             ASSERT_NE(button->timerObject.Get(), nullptr);
             EXPECT_TRUE(button->readyObject.Get()->ActiveSelf());
             EXPECT_FALSE(button->timerObject.Get()->ActiveSelf());
         }},
        {"SlotClickRelay.AddClicked: a click on a shown workbench slot passes on that slot, once per click",
         [&run] {
             const auto relays = platform::FindObjectsOfType<game::hud::SlotClickRelay>(true);
             ASSERT_FALSE(relays.empty()) << "the home's workbench window has its slot relays";
             game::hud::SlotClickRelay* relay = relays.front();
             // The relay finds its slot once shown, as when the bench opens its window.
             std::vector<platform::GameObject*> hidden;
             // Walks from the relay up to the root and notes the objects that are themselves
             // switched off. If the relay and the canvas are on and the window between them is
             // off, the list holds just the window.
             for (platform::Transform* each = &relay->GetGameObject().GetTransform(); each; each = each->Parent())
                 if (!each->GetGameObject().ActiveSelf()) hidden.push_back(&each->GetGameObject());
             for (platform::GameObject* each : hidden) each->SetActive(true);
             // One frame with the whole chain active lets the relay find its slot before it is
             // clicked.
             run.Engine().StepFrames(1);
             EXPECT_NE(relay->GetGameObject().GetComponent<game::hud::SlotClickRelay::Slot>(), nullptr)
                 << "a relay sits on a slot";
             SlotCatcher catcher;
             relay->AddClicked({&catcher, &SlotCatcher::OnSlot});
             platform::PointerEventData pointer;
             relay->OnPointerClick(pointer);
             relay->RemoveClicked({&catcher, &SlotCatcher::OnSlot});
             relay->OnPointerClick(pointer);
             // Two clicks were sent, the second after the handler was removed, so exactly one slot
             // must have arrived. The assertion also guards front() below, which needs a list that
             // isn't empty.
             ASSERT_EQ(catcher.slots.size(), 1u);
             EXPECT_EQ(catcher.slots.front(), relay->GetSlot());
             EXPECT_NE(relay->GetSlot(), nullptr);
             // Switches off again just the objects this row switched on, so the workbench window
             // is as hidden as it was.
             for (platform::GameObject* each : hidden) each->SetActive(false);
         }},
    };
    // The trace lives for one pass of the loop, so a failure is reported under its own row's name.
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        service.callAndCheck();
    }
    // Checked after the last row, so an error logged during any of the calls fails the test even
    // where the row's own checks passed.
    ExpectNoErrors(run.log);
}


// The services whose objects live on the shipped forest's HUD: the notices the
// pickups, the needs and the quests raise on the player bus, and the markers
// the mini-map draws.
TEST(HudServicesTable, EachForestServiceCalledAsItsCallersCallItReachesItsOneType) {
    // Starts the level that holds these HUD objects. The rows share it in the same way as the
    // home's rows share theirs.
    doorstest::DoorScene forest{"Level02"};
    ASSERT_TRUE(forest.Started());
    framework::EventManager* bus = game::PlayerBus();
    ASSERT_NE(bus, nullptr);
    // Looked up once, because several rows use them. Those rows capture them by reference and run
    // before this function returns.
    auto* toasts = Only<game::hud::FloatingTextsUIController>();
    auto* voice = Only<game::hud::InnerMonologueHud>();
    ASSERT_NE(toasts, nullptr) << "one floating-text controller";
    ASSERT_NE(voice, nullptr) << "one inner voice";

    const Service services[] = {
        {"ItemNoticeEvent (the pickups' and the crafting badge's notice) queues one floating text",
         [&] {
             // The level may have queued texts of its own while starting, so the row counts from
             // what is there. The notice is for 3 pieces of wood and still adds one text, not
             // three.
             const std::size_t before = toasts->Queued();
             bus->Publish(game::ItemNoticeEvent("Wood", "", 3u));
             EXPECT_EQ(toasts->Queued(), before + 1);
         }},
        {"StatusMessageEvent (the needs' notice) queues the inner voice's line",
         [&] {
             const std::size_t before = voice->Queue().size();
             bus->Publish(game::StatusMessageEvent(game::InnerVoiceState::Thirsty, "thirsty"));
             // The size is read straight after Publish with no frame between, so the line has to
             // be queued within that call. It is asserted because back() needs a line to return.
             ASSERT_EQ(voice->Queue().size(), before + 1);
             EXPECT_EQ(voice->Queue().back().State, game::InnerVoiceState::Thirsty);
         }},
        {"MessageEvent (the quests' show-message and monologue hint) goes to the front as a quest line",
         [&] {
             bus->Publish(game::MessageEvent("Tutorial/OpenBag"));
             ASSERT_FALSE(voice->Queue().empty());
             // Quest lines jump the queue, while the status line of the row above joined at the
             // back. With Thirsty waiting, the order becomes Quest first and Thirsty behind it.
             EXPECT_EQ(voice->Queue().front().State, game::InnerVoiceState::Quest);
         }},
        {"MiniMapMarker.Hide and Show hide and show the marker's icon",
         [] {
             game::MiniMapMarker* marker = nullptr;
             // The false leaves out inactive objects. A marker may have no icon, so those are
             // passed over, and the last one that has an icon is used.
             for (auto* each : platform::FindObjectsOfType<game::MiniMapMarker>(false))
                 if (each->Icon()) marker = each;
             ASSERT_NE(marker, nullptr) << "a forest object has its mini-map icon";
             // Hiding comes first, so that Show has a change to make; the marker ends the row
             // visible.
             marker->Hide();
             EXPECT_FALSE(marker->Icon()->GetGameObject().ActiveSelf());
             marker->Show();
             EXPECT_TRUE(marker->Icon()->GetGameObject().ActiveSelf());
         }},
        {"InteractionProgressUI.Instance: Show, SetProgress and Hide, as the long interactions drive it",
         [] {
             game::InteractionProgressUI* progress = game::InteractionProgressUI::Instance();
             ASSERT_NE(progress, nullptr) << "the forest's interaction canvas holds it";
             progress->Show();
             // One half is exact in a float, and the bar must report it back as given.
             progress->SetProgress(0.5f);
             EXPECT_TRUE(progress->Shown());
             EXPECT_FLOAT_EQ(progress->Progress(), 0.5f);
             progress->Hide();
             EXPECT_FALSE(progress->Shown());
         }},
        {"HudButtonType is HudButtonKind: the forest's sneak button is the stealth kind and a press toggles sneaking",
         [] {
             auto* sneak = Only<game::hud::StealthHudButton>();
             auto* movement = Only<game::PlayerMovementController>();
             ASSERT_NE(sneak, nullptr);
             ASSERT_NE(movement, nullptr);
             EXPECT_EQ(sneak->Type(), game::hud::HudButtonKind::Stealth);
             // The player's stance at the start doesn't matter: one press must flip it, and the
             // second must bring it back, which also leaves the player as found.
             const bool before = movement->IsSneaking();
             sneak->OnClick();
             EXPECT_NE(movement->IsSneaking(), before);
             sneak->OnClick();
             EXPECT_EQ(movement->IsSneaking(), before);
         }},
        {"MovementJoystick: the forest's one stick, ResetStick lets go and centres it",
         [] {
             auto* stick = Only<game::hud::MovementJoystick>();
             ASSERT_NE(stick, nullptr) << "one movement stick";
             // Pressed first, so that ResetStick has a press to let go of.
             stick->SetPressed(true);
             stick->ResetStick();
             EXPECT_FALSE(stick->IsPressed());
             EXPECT_EQ(stick->Direction(), platform::Vector2(0, 0));
         }},
        {"OnScreenStickControl: one beside the stick, ReleaseStick ends a drag",
         [] {
             auto* control = Only<game::hud::OnScreenStickControl>();
             ASSERT_NE(control, nullptr) << "one on-screen stick control";
             control->ReleaseStick();
             EXPECT_FALSE(control->Dragging());
         }},
        {"EnemyHealthBarView.Show and Hide show and hide the bar the tracker names for the enemy's type",
         [] {
             auto* view = Only<game::hud::EnemyHealthBarView>();
             ASSERT_NE(view, nullptr) << "one enemy health bar view";
             game::EnemyTrackingController* tracker = view->Controller();
             ASSERT_NE(tracker, nullptr) << "the forest's enemy tracker";
             std::int32_t typeId = -1;
             // Tries the type ids 0 to 999 and stops at the first for which the tracker names a
             // bar. If none has one, typeId stays -1 and the assertion below ends the row.
             for (std::int32_t each = 0; each < 1000 && typeId < 0; ++each)
                 if (!tracker->GetViewId(each).empty()) typeId = each;
             ASSERT_GE(typeId, 0) << "an enemy type with its bar";
             game::hud::EnemyHealthBar* bar = nullptr;
             // Finds the bar by the tracker's view id without asking the view, so the checks below
             // show that the view picks the same bar for that type. Empty entries in the list are
             // skipped.
             for (const auto& each : view->bars)
                 if (each.Get() && each.Get()->viewId == tracker->GetViewId(typeId)) bar = each.Get();
             ASSERT_NE(bar, nullptr) << tracker->GetViewId(typeId);
             view->Show("Walker", 40, typeId, 100);
             EXPECT_TRUE(bar->Shown());
             view->Hide(typeId);
             EXPECT_FALSE(bar->Shown());
         }},
        {"QuestHeroPopup is ShowTrigger: the inner voice's quest label shows a line with no translation as it is",
         [&] {
             game::hud::ShowTrigger* quest = voice->questLabel.Get();
             ASSERT_NE(quest, nullptr) << "the inner voice has its quest label";
             EXPECT_EQ(Only<game::hud::ShowTrigger>(), quest) << "one quest label";
             ASSERT_NE(quest->label.Get(), nullptr);
             // The message is a plain sentence and not a translation term, so the label has to
             // show it unchanged instead of coming up empty.
             quest->ShowMessage("Find the radio mast");
             EXPECT_EQ(quest->label.Get()->GetText(), "Find the radio mast");
         }},
    };
    // The order of the rows matters little, since those that queue something count from the state
    // they find or look just at the front.
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        service.callAndCheck();
    }
    ExpectNoErrors(forest.Log());
}

}  // namespace
}  // namespace gametest
