// What the game's other features use of the tutorial and dialogue code, one
// row per use, each made as that feature makes it, on one booted game at home.
// A row names its user and what it relies on; the check does what the user
// does and looks at what it then counts on.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/core/events/ConditionEvents.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/LoadingStageStartedEvent.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/events/NotificationSetEvent.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/state/TutorialManager.h"
#include "game/locations/hud/LocationSceneController.h"
#include "game/locations/tutorial/CompassTracking.h"
#include "game/locations/tutorial/TutorialStepTrigger.h"
#include "game/progression/dialogue/DialogueData.h"
#include "game/progression/tutorial/allquests/QuestUIWindowController.h"
#include "game/progression/tutorial/TriggerTypesConstants.h"
#include "game/progression/tutorial/allquests/NoteController.h"
#include "game/progression/tutorial/allquests/NoteModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/EventData.h"
#include "screens/hud/tutorial/GlobalMiniTutorialController.h"
#include "tests/game/BootedGame.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "ui/events/UiEventRecords.h"
#include "ui/general/ReferenceConstants.h"
#include "ui/general/ReferenceController.h"
#include "ui/general/TutorialPressReporter.h"
#include "ui/general/TutorialTargetMarker.h"

namespace tutorialtable {

// What the bus carried while a row ran.
class Heard : public platform::Object {
    HF_TYPE_BODY(Heard)
public:
    // Filled in order of arrival as name and value. The row loop empties the lists in this class
    // before each row, so a row may compare a whole list with what it caused itself.
    std::vector<std::pair<std::string, std::string>> triggers;
    std::vector<std::int32_t> stages;
    std::vector<std::int32_t> steps;
    // These three run on through the whole test and are not reset between rows. Rows expecting
    // exactly 1 therefore rely on no other row causing the same event earlier.
    int takeAll = 0, dialogueOpened = 0, dialogueClosed = 0;
    std::vector<std::int32_t> newQuestBadges;
    void OnTrigger(const game::events::TriggerPair& e) { triggers.emplace_back(e.TriggerName(), e.TriggerValue()); }
    void OnStage(const game::LoadingStageStartedEvent& e) { stages.push_back(static_cast<std::int32_t>(e.stage)); }
    void OnStep(const game::TutorialStepEvent& e) { steps.push_back(e.Step); }
    void OnTakeAll(const game::TakeAllPressedSignal&) { ++takeAll; }
    void OnOpen(const game::OpenDialogueEvent&) { ++dialogueOpened; }
    void OnClose(const game::CloseDialogueEvent&) { ++dialogueClosed; }
    // Badges of other kinds are dropped, so the list holds just the values sent for the new-quest
    // badge.
    void OnBadge(const game::NotificationSetEvent& e) {
        if (e.Type == game::NotificationType::NewQuest) newQuestBadges.push_back(e.Value);
    }
};
HF_TYPE(Heard, "Tests.TutorialTable.Heard", HF_BASES(platform::Object), .module = "Tests")

namespace {

using game::general::ReferenceConstants;
using game::general::TutorialKeyNames;

// A value without a key becomes "?", which matches none of the expected texts and contains no
// "{0}", so the row fails with a readable message instead of an exception.
std::string KeyOf(ReferenceConstants value) { return std::string(TutorialKeyNames::ToKey(value).value_or("?")); }

// The members are public because the rows are lambdas that reach them through a reference to this
// base class, which protected access would not allow from the class TEST_F derives.
class TutorialServicesTable : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure here skips the test body but not TearDown, and bus is then still null.
        ASSERT_TRUE(gametest::ReachHome(run));
        bus = game::GameCore::Instance()->Bus();
        ASSERT_NE(bus, nullptr);
        // Subscribing waits until home is reached, so events published during start-up stay out of
        // the lists. The stage row depends on this: it expects to have heard just the one stage it
        // publishes.
        bus->Subscribe<game::events::TriggerPair>(&heard, &Heard::OnTrigger);
        bus->Subscribe<game::LoadingStageStartedEvent>(&heard, &Heard::OnStage);
        bus->Subscribe<game::TutorialStepEvent>(&heard, &Heard::OnStep);
        bus->Subscribe<game::TakeAllPressedSignal>(&heard, &Heard::OnTakeAll);
        bus->Subscribe<game::OpenDialogueEvent>(&heard, &Heard::OnOpen);
        bus->Subscribe<game::CloseDialogueEvent>(&heard, &Heard::OnClose);
        bus->Subscribe<game::NotificationSetEvent>(&heard, &Heard::OnBadge);
    }
    void TearDown() override {
        // Null when SetUp stopped before it found the bus; nothing was subscribed then.
        if (!bus) return;
        // The subscriptions were made with the address of heard, and heard is destroyed before
        // run, which holds the game. Each one made in SetUp is taken back here while both still
        // exist, so a new subscription needs its partner in this list.
        bus->Unsubscribe<game::events::TriggerPair>(&heard, &Heard::OnTrigger);
        bus->Unsubscribe<game::LoadingStageStartedEvent>(&heard, &Heard::OnStage);
        bus->Unsubscribe<game::TutorialStepEvent>(&heard, &Heard::OnStep);
        bus->Unsubscribe<game::TakeAllPressedSignal>(&heard, &Heard::OnTakeAll);
        bus->Unsubscribe<game::OpenDialogueEvent>(&heard, &Heard::OnOpen);
        bus->Unsubscribe<game::CloseDialogueEvent>(&heard, &Heard::OnClose);
        bus->Unsubscribe<game::NotificationSetEvent>(&heard, &Heard::OnBadge);
    }
    // A marker on a fresh UI object.
    game::general::ReferenceUIComponent& Marker() {
        // Each call makes a new object that the row has to destroy itself, since the game and its
        // registry of markers live on for the rows that follow.
        platform::GameObject& go = platform::GameObject::Create("Marker");
        go.AddComponent<platform::RectTransform>();
        return go.AddComponent<game::general::ReferenceUIComponent>();
    }
    // Uses EXPECT because the ASSERT macros return without a value and so cannot be used in a
    // function that returns a reference.
    game::TutorialManager& Tutorial() {
        game::TutorialManager* manager = game::GameCore::Instance()->FindManager<game::TutorialManager>();
        EXPECT_NE(manager, nullptr) << "one tutorial manager in the game core";
        return *manager;
    }

    // Order matters: the folder is declared first because run is built from its path, and members
    // are destroyed in reverse, so the folder outlives the game that uses it.
    platform::testing::TemporaryFolder data;
    gametest::BootedGame run{data.Path()};
    framework::EventManager* bus = nullptr;
    Heard heard;
};

// The first two texts are joined into the trace that names the row in a failure; the check gets
// the fixture, and with it the bus and what was heard.
struct Line {
    const char* user;
    const char* relies;
    std::function<void(TutorialServicesTable&)> check;
};

// Rows run in the order written on a single booted game, so whatever a row changes is seen by the
// later ones. That is why rows destroy their objects and put shared state back.
TEST_F(TutorialServicesTable, EveryUseTheOtherFeaturesMakeIsServed) {
    const std::vector<Line> lines = {
        {"app framework", "DialogueData rows keyed by a signed 64-bit Id",
         [](TutorialServicesTable&) {
             // Checks the exact return type at compile time, since a narrower or unsigned type
             // could still convert silently in a comparison.
             static_assert(std::is_same_v<decltype(game::DialogueData{}.Id()), std::int64_t>);
             game::DialogueData row;
             // The value lies outside the 32-bit range, which ends at -2147483648, and is
             // negative, so both a truncated and an unsigned id would be caught.
             row.id = -5'000'000'000LL;
             EXPECT_EQ(row.Id(), -5'000'000'000LL);
             EXPECT_EQ(row.GetId(), row.Id());
         }},
        {"app framework, loading screens", "the start-up stages 0 to 12 and their event",
         [](TutorialServicesTable& t) {
             using game::LoadingStage;
             // The numbers are written out so that a stage inserted or moved in the enum fails
             // here, even though code using only the names would still compile.
             const std::vector<std::pair<LoadingStage, int>> stages = {
                 {LoadingStage::NotSpecified, 0}, {LoadingStage::RequestTime, 1}, {LoadingStage::Settings_Init, 2},
                 {LoadingStage::FB_Init, 3}, {LoadingStage::LicenseAgreement, 4},
                 {LoadingStage::InternetConnectionCheck, 5}, {LoadingStage::CDN_Loading, 6},
                 {LoadingStage::FreeSpaceCheck, 7}, {LoadingStage::AssetBundlesCheck, 8}, {LoadingStage::GP_Auth, 9},
                 {LoadingStage::MainMenu_Loading, 10}, {LoadingStage::Scene_Loading, 11},
                 {LoadingStage::FirstCutscene, 12}};
             for (const auto& [stage, number] : stages) EXPECT_EQ(static_cast<int>(stage), number);
             t.bus->Publish(game::LoadingStageStartedEvent(LoadingStage::FirstCutscene));
             // Comparing the whole list also shows that the event arrives once and that nothing
             // else announces a stage meanwhile.
             EXPECT_EQ(t.heard.stages, (std::vector<std::int32_t>{12}));
         }},
        {"location conditions", "LocationCondition is a trigger \"current_location\" with the location's name",
         [](TutorialServicesTable&) {
             const game::LocationCondition condition("Level02");
             // Read through the interface, as a listener would that knows only about triggers and
             // not about locations.
             const game::ITriggerEvent& trigger = condition;
             EXPECT_EQ(trigger.TriggerName(), "current_location");
             // The line above pins the text itself and this one the shared constant, so the two
             // cannot drift apart.
             EXPECT_EQ(trigger.TriggerName(), game::tutorial::TriggerTypesConstants::CurrentLocation);
             EXPECT_EQ(trigger.TriggerValue(), "Level02");
         }},
        {"tutorial scenes", "the step event carries the tutorial step's number",
         [](TutorialServicesTable& t) {
             // The event can be built from a named step or from a plain number; both must come out
             // as the number in Step.
             t.bus->Publish(game::TutorialStepEvent(game::TutorialStepId::Undefined));
             t.bus->Publish(game::TutorialStepEvent(7));
             EXPECT_EQ(t.heard.steps, (std::vector<std::int32_t>{static_cast<std::int32_t>(game::TutorialStepId::Undefined), 7}));
         }},
        {"player death", "the core's one tutorial manager: the reanimator tutorial done, a step listener added and removed",
         [](TutorialServicesTable& t) {
             game::TutorialManager& tutorial = t.Tutorial();
             EXPECT_TRUE(tutorial.State().IsReanimatorTutorialCompleted());
             // Pins the text of the enum name as well as the value, so renaming the entry shows up
             // here.
             EXPECT_EQ(platform::EnumNames<game::TutorialFeature>::Name(game::TutorialFeature::ReanimatorTutorialComplete),
                       "ReanimatorTutorialComplete");
             std::vector<game::TutorialFeature> features;
             struct Listener : platform::Object {
                 std::vector<game::TutorialFeature>* out = nullptr;
                 void On(game::TutorialFeature f) { out->push_back(f); }
             } listener;
             listener.out = &features;
             // The delegate is kept in a variable because removal has to be given the same
             // listener and method as the addition.
             const game::TutorialManager::StepDelegate delegate(&listener, &Listener::On);
             tutorial.AddTutorialStepListener(delegate);
             tutorial.AddTutorialStepListener(delegate);  // twice is once
             // One notification is expected from the calls between here and the removal. Two would
             // mean that the double registration counted twice or that the removal failed and
             // EnableShop was heard as well.
             tutorial.SetHomeTutorialCompleted(false);
             tutorial.EnableQuests();
             tutorial.RemoveTutorialStepListener(delegate);
             tutorial.EnableShop(false);
             EXPECT_EQ(features.size(), 1u) << "heard once while added, then no more";
             // Leaves the home tutorial marked as done for the rows that follow, which use the
             // same manager.
             tutorial.SetHomeTutorialCompleted(true);
         }},
        {"bunker and home", "the tutorial state's bunker and home flags, read only",
         [](TutorialServicesTable& t) {
             const game::ITutorialState& state = t.Tutorial().State();
             EXPECT_TRUE(state.IsBunkerTutorialCompleted()) << "the run passed the bunker over";
             // Compares the read-only state with the manager's own answer instead of a fixed
             // value, so the two views have to agree whatever the flag is.
             EXPECT_EQ(state.IsHomeTutorialCompleted(), t.Tutorial().IsHomeTutorialCompleted());
         }},
        {"the bunker", "the compass: the player it follows, the target it turns to, the distance check and its reach",
         [](TutorialServicesTable&) {
             platform::GameObject& go = platform::GameObject::Create("Compass");
             auto& compass = go.AddComponent<game::CompassTracking>();
             platform::GameObject& player = platform::GameObject::Create("Player");
             platform::GameObject& target = platform::GameObject::Create("Target");
             // Player and target are both given before the visibility check below, because the
             // compass is expected to show only when it has the two of them.
             compass.SetPlayerTransform(&player.GetTransform());
             compass.SetTarget(&target.GetTransform());
             compass.SetCheckDistanceToTarget(true);
             compass.SetReactDistance(2.5f);
             EXPECT_EQ(compass.Target(), &target.GetTransform());
             EXPECT_TRUE(go.ActiveSelf()) << "shown with a player and a target";
             EXPECT_TRUE(compass.CheckDistanceToTarget());
             EXPECT_FLOAT_EQ(compass.ReactDistance(), 2.5f);
             // Clearing the target hides the compass's whole object at once, without a frame
             // passing. It also drops the reference before the target is destroyed below.
             compass.SetTarget(nullptr);
             EXPECT_FALSE(go.ActiveSelf()) << "hidden without a target";
             platform::DestroyImmediate(go);
             platform::DestroyImmediate(player);
             platform::DestroyImmediate(target);
         }},
        {"locations, inventory", "a term's text, and whether it has one",
         [](TutorialServicesTable&) {
             // Here the English wording is written out, so this row depends on the run's language
             // and on the shipped terms.
             EXPECT_EQ(platform::LocalizationManager::GetTranslation("QuestBar/Open"), "All quests");
             // A marker text: a failed lookup must report false and leave the caller's string as
             // it was, so callers can keep a fallback in it.
             std::string text = "untouched";
             EXPECT_FALSE(platform::LocalizationManager::TryGetTranslation("No/SuchTerm", text));
             EXPECT_EQ(text, "untouched");
             EXPECT_TRUE(platform::LocalizationManager::TryGetTranslation("DailyTaskHud/Title", text));
             EXPECT_EQ(text, "Daily task");
         }},
        {"locations, journal", "the notes counter: one more per note, under \"NotesCounter\", the Note tab opened; shown with the count, closed",
         [](TutorialServicesTable&) {
             game::NoteController* notes = game::NoteController::Controller();
             ASSERT_NE(notes, nullptr) << "the start scene places the notes controller";
             game::QuestUIWindowController* window = game::QuestUIWindowController::Instance();
             ASSERT_NE(window, nullptr);
             ASSERT_NE(window->AllQuestWindows(), nullptr);
             std::vector<game::AllQuestWindowType> tabs;
             // The connection is declared after tabs, so it is destroyed before the vector its
             // lambda writes to. The connections further down follow the same order.
             auto t = window->AllQuestWindows()->OnOpenWindow.Connect(
                 [&](game::AllQuestWindowType tab) { tabs.push_back(tab); });
             // The checks are relative to the count found here, so they do not depend on notes
             // counted before this row.
             const std::int32_t before = notes->CountNote();
             notes->NoteFound();
             EXPECT_EQ(notes->CountNote(), before + 1);
             // The new count must be in the stored preferences as soon as NoteFound returns; the
             // journal reads it under this name.
             EXPECT_EQ(game::PrefsStore::GetInt("NotesCounter", 0), before + 1);
             EXPECT_EQ(tabs, (std::vector<game::AllQuestWindowType>{game::AllQuestWindowType::Note}));
             std::vector<std::int32_t> shown;
             int closed = 0;
             auto a = notes->OnOpenWindow.Connect([&](std::int32_t count) { shown.push_back(count); });
             auto b = notes->OnCloseWindow.Connect([&] { ++closed; });
             // Turning the tab on reports the current count once, and turning it off raises the
             // close event once, without a count.
             notes->SetTabActive(true);
             notes->SetTabActive(false);
             EXPECT_EQ(shown, (std::vector<std::int32_t>{before + 1}));
             EXPECT_EQ(closed, 1);
         }},
        {"locations, boxes", "the bubble's arrow and text positions, angle, key and pivot; the highlight's fields in order",
         [](TutorialServicesTable&) {
             // The values are matched to fields by position, so swapping two fields of the same
             // type would still compile. Each position and angle is therefore different, and a
             // swap shows up as a wrong number below.
             game::TutorialBubbleArgs args{true, {1, 2}, {3, 4}, 90.0f, "Tutorial_bubble/Key", {0.5f, 1}, true,
                                           {5, 6}, 45.0f, game::TutorialStepId::Undefined,
                                           game::TutorialStepId::Undefined};
             // The leading true switches the text off, so the flag reads the opposite way round
             // from this method.
             EXPECT_FALSE(args.IsTextEnabled());
             EXPECT_EQ(args.ArrowPosition, platform::Vector2(1, 2));
             EXPECT_EQ(args.TextPosition, platform::Vector2(3, 4));
             EXPECT_FLOAT_EQ(args.ArrowAngle, 90.0f);
             EXPECT_EQ(args.TextKey, "Tutorial_bubble/Key");
             EXPECT_EQ(args.TextPanelPivot, platform::Vector2(0.5f, 1));
             EXPECT_TRUE(args.ShowHand);
             EXPECT_EQ(args.HandPosition, platform::Vector2(5, 6));
             EXPECT_FLOAT_EQ(args.HandAngle, 45.0f);
         }},
        {"location scenes", "the location scene's player-acted event that the tutorial scenario follows",
         [](TutorialServicesTable&) {
             platform::GameObject& go = platform::GameObject::Create("Scene");
             auto& scene = go.AddComponent<game::LocationSceneController>();
             int acted = 0;
             auto c = scene.PlayerActed.Connect([&] { ++acted; });
             // The event is raised directly, so this covers the signal a scenario connects to and
             // not what in a scene raises it.
             scene.PlayerActed.Invoke();
             EXPECT_EQ(acted, 1);
             platform::DestroyImmediate(go);
         }},
        {"tutorial steps", "the open-highlight count, one more and one less",
         [](TutorialServicesTable&) {
             // The count is static and shared by the whole game. The row adds one and takes one
             // away, which leaves it as it was found.
             const std::int32_t before = game::hud::GlobalMiniTutorialController::OpenHighlights();
             game::hud::GlobalMiniTutorialController::IncrementOpenHighlights();
             EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), before + 1);
             game::hud::GlobalMiniTutorialController::DecrementOpenHighlights();
             EXPECT_EQ(game::hud::GlobalMiniTutorialController::OpenHighlights(), before);
         }},
        {"the bunker", "a step zone: not reached at start, the needs-locker setting",
         [](TutorialServicesTable&) {
             platform::GameObject& go = platform::GameObject::Create("StepZone");
             auto& zone = go.AddComponent<game::TutorialStepTrigger>();
             zone.RequiresCupboardStep = true;
             // Set to true first so that Start has something to undo; without this, the check
             // below would pass on the default value alone.
             zone.SetIsInteracted(true);
             zone.Start();
             EXPECT_FALSE(zone.IsInteracted()) << "not reached at start";
             // Start resets the progress but must keep the setting made on the zone.
             EXPECT_TRUE(zone.RequiresCupboardStep);
             platform::DestroyImmediate(go);
         }},
        {"loot", "the highlight request: targets, one bubble each, a completion callback, a mode and a delay",
         [](TutorialServicesTable&) {
             platform::GameObject& go = platform::GameObject::Create("Target");
             auto& rect = go.AddComponent<platform::RectTransform>();
             bool done = false;
             // One target and one bubble, paired by index: index 0 has both, and asking for the
             // arguments at index 1 gives null rather than reading past the end.
             game::ShowMiniTutorialEvent request({platform::WeakRef<platform::RectTransform>(&rect)},
                                                 {game::TutorialBubbleArgs{}}, [&] { done = true; }, true, 0.5f);
             EXPECT_TRUE(request.HasTarget(0));
             ASSERT_NE(request.ArgsAt(0), nullptr);
             EXPECT_EQ(request.ArgsAt(1), nullptr);
             EXPECT_TRUE(request.obsoleteMode);
             EXPECT_FLOAT_EQ(request.delay, 0.5f);
             // The row calls the callback itself, as whoever finishes the tutorial would; building
             // the request must not have run it.
             request.onCompletedCallback();
             EXPECT_TRUE(done);
             // Destroyed at once, so that the very next line can already see the target as gone
             // while the request still exists.
             platform::DestroyImmediate(go);
             EXPECT_FALSE(request.HasTarget(0)) << "the target is held weakly";
         }},
        {"loot", "the take-all signal, a bus event without fields",
         [](TutorialServicesTable& t) {
             // Equal size to the bare event base stands for "no fields": a data member added to
             // the signal would normally make it larger and stop the build.
             static_assert(sizeof(game::TakeAllPressedSignal) == sizeof(framework::IEvent));
             t.bus->Publish(game::TakeAllPressedSignal{});
             EXPECT_EQ(t.heard.takeAll, 1);
         }},
        {"HUD", "a press reporter publishes \"ui_element_pressed\" with its key when pressed",
         [](TutorialServicesTable& t) {
             platform::GameObject& go = platform::GameObject::Create("Pressed");
             go.AddComponent<platform::RectTransform>();
             auto& reporter = go.AddComponent<game::general::TutorialPressReporter>();
             reporter.key = "HUDShopButton";
             platform::PointerEventData press;
             // The press is delivered by calling the handler directly, so neither a canvas nor a
             // pointer position is involved.
             reporter.OnPointerDown(press);
             // Only the latest trigger is looked at, so any that setting up the object may have
             // published do not matter.
             EXPECT_EQ(t.heard.triggers.back(), (std::pair<std::string, std::string>{"ui_element_pressed", "HUDShopButton"}));
             platform::DestroyImmediate(go);
         }},
        {"mail, crafting, map, HUD", "the key text of each tutorial key they use (mail and crafting append an id, the map a location)",
         [](TutorialServicesTable&) {
             // This key and the next two end in a separator because the user adds the rest: an id
             // of 17, say, gives "Mail/MailItem_17".
             EXPECT_EQ(KeyOf(ReferenceConstants::MailItem), "Mail/MailItem_");
             EXPECT_EQ(KeyOf(ReferenceConstants::DynamicReceiptKey), "Craft/Receipt_");
             EXPECT_EQ(KeyOf(ReferenceConstants::GlobalMap), "GlobalMap/");
             // This key is a pattern rather than a prefix, so the check asks only for the
             // placeholder and leaves the rest of the text free.
             EXPECT_NE(KeyOf(ReferenceConstants::GlobalMapEnterButton).find("{0}"), std::string::npos)
                 << "the map puts the location id in";
             // These three begin with a slash, being endings to join onto other text, unlike the
             // complete stick key after them.
             EXPECT_EQ(KeyOf(ReferenceConstants::LocationWalkButton), "/WalkButton");
             EXPECT_EQ(KeyOf(ReferenceConstants::LocationRunButton), "/RunButton");
             EXPECT_EQ(KeyOf(ReferenceConstants::LocationDriveButton), "/DriveButton");
             EXPECT_EQ(KeyOf(ReferenceConstants::HUDMovementStick), "HUD/MovementStick");
         }},
        {"mail, crafting, map", "a marker's SetKey sets its key, registers it as a target and publishes a trigger",
         [](TutorialServicesTable& t) {
             game::general::TutorialTargetMarker& marker = t.Marker();
             // Taken after the marker is made, so anything published while it was created is not
             // counted as SetKey's trigger.
             const std::size_t before = t.heard.triggers.size();
             // The explicit string picks the text form of SetKey; the other form takes a
             // ReferenceConstants value.
             marker.SetKey(std::string("Table_Marker_1"));
             EXPECT_EQ(marker.Key(), "Table_Marker_1");
             ASSERT_NE(game::general::ReferenceUIComponent::Controller(), nullptr);
             // Compares addresses, so the registry has to hand back this very marker and not just
             // one with an equal key.
             EXPECT_EQ(game::general::ReferenceUIComponent::Controller()->Find("Table_Marker_1"), &marker);
             EXPECT_EQ(t.heard.triggers.size(), before + 1);
             // Giving the same marker another key must make it findable under the new one as well,
             // which matters for list entries that are reused.
             marker.SetKeyById("Table_Marker_2");
             EXPECT_EQ(game::general::ReferenceUIComponent::Controller()->Find("Table_Marker_2"), &marker);
             platform::DestroyImmediate(marker.GetGameObject());
         }},
        {"HUD", "a marker's key: its enum value's key when set, else its text key, else empty",
         [](TutorialServicesTable& t) {
             game::general::TutorialTargetMarker& marker = t.Marker();
             EXPECT_EQ(marker.Key(), "");
             marker.key = "Text_Key";
             EXPECT_EQ(marker.Key(), "Text_Key");
             // The enum value is given while the text key from above is in place, so the result
             // shows that the enum's key is the one used.
             marker.SetKey(ReferenceConstants::HUDMovementStick);
             EXPECT_EQ(marker.Key(), "HUD/MovementStick");
             platform::DestroyImmediate(marker.GetGameObject());
         }},
        {"radio", "ShowQuest selects the kind and the quest, opens the window and clears the new-quest badge",
         [](TutorialServicesTable& t) {
             game::QuestUIWindowController* window = game::QuestUIWindowController::Instance();
             ASSERT_NE(window, nullptr);
             ASSERT_NE(window->AllQuestWindows(), nullptr);
             std::vector<bool> shown;
             std::vector<game::AllQuestWindowType> tabs;
             // Connected before ShowQuest, because the window reports its changes during that call
             // and they would be missed afterwards.
             auto c = window->OnChangeActive.Connect([&](bool on) { shown.push_back(on); });
             auto d = window->AllQuestWindows()->OnOpenWindow.Connect(
                 [&](game::AllQuestWindowType tab) { tabs.push_back(tab); });
             window->ShowQuest(game::QuestType::Raiders, 42);
             EXPECT_EQ(tabs, (std::vector<game::AllQuestWindowType>{game::AllQuestWindowType::Main}))
                 << "the window opens on its Quest tab";
             EXPECT_EQ(window->ActiveCategory(), game::QuestType::Raiders);
             // The id is optional, so this requires that a quest is selected at all and that it is
             // number 42.
             EXPECT_EQ(window->QuestId(), std::optional<std::int64_t>(42));
             // Once as the Quest tab's toggle turns on, once as the kind is shown.
             EXPECT_EQ(shown, (std::vector<bool>{true, true}));
             // A value of 0 clears the badge. It is sent twice, matching the two activations
             // above, so a change in how often the kind is shown changes this list too.
             EXPECT_EQ(t.heard.newQuestBadges, (std::vector<std::int32_t>{0, 0}));
             // Closes the shared window again so that later rows do not start with it open.
             window->Close();
         }},
        {"shop, offers", "the dialogue window's opened and closed events, without data",
         [](TutorialServicesTable& t) {
             t.bus->Publish(game::OpenDialogueEvent{});
             t.bus->Publish(game::CloseDialogueEvent{});
             // These counters are not cleared by the loop, so exactly 1 also states that no
             // earlier row opened or closed a dialogue.
             EXPECT_EQ(t.heard.dialogueOpened, 1);
             EXPECT_EQ(t.heard.dialogueClosed, 1);
         }},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(std::string(line.user) + ": " + line.relies);
        // Cleared before the row and not after it, so leftovers from a row that stopped early
        // cannot reach the next one.
        heard.triggers.clear();
        heard.stages.clear();
        heard.steps.clear();
        heard.newQuestBadges.clear();
        // A fatal assertion inside a row returns only from that row's lambda, so the remaining
        // rows still run and report their own results.
        line.check(*this);
    }
}

}  // namespace
}  // namespace tutorialtable
