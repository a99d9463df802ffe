// The location popup and the radio popup on the shipped world map: a tap on a
// card opens the popup with its resource rows and way buttons and the walk
// button starts the trip; the level and vehicle panels; the way buttons'
// rules; the travel time texts; the radio texts; a NotClickable location; and
// every opening rebuilt from scratch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameClock.h"
#include "platform/engine/Camera.h"
#include "game/map/waves/LocationWaveController.h"
#include "platform/input/InputEvent.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "platform/localization/Localize.h"
#include "platform/ui/events/EventData.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/popup/InfoIconPopupView.h"
#include "screens/worldmap/popup/LocationWindowPopupView.h"
#include "screens/worldmap/popup/LocationWindowSpawnView.h"
#include "screens/worldmap/popup/RadioLocationPopupView.h"
#include "screens/worldmap/popup/VehiclePanelView.h"
#include "screens/worldmap/popup/WayButtonView.h"
#include "screens/worldmap/popup/WayPanelButtonsView.h"
#include "screens/worldmap/popup/WindowTypeTextPanelView.h"
#include "tests/game/map/LocationViewsWorld.h"
#include "ui/general/TutorialTargetMarker.h"
#include "ui/windows/ToggleWindowEvent.h"

namespace gametest {
namespace {

using game::WayPanelParameters;
using game::worldmap::InfoIconState;
using game::worldmap::WayButtonView;
// Runs the location and radio popups on the shipped map and reads the result from the live
// widgets. The fixture tests call OpenMap first, then hand the popup a location by a card click, a
// queued mouse event or a direct Show call. The helpers look the spawned rows, texts and way panel
// up again at each call, because an opening replaces the children of those containers. Tests that
// start a trip then follow it into the map controller and the wave controller. Travel time
// formatting is the one part checked without a map.
constexpr std::int64_t kSecond = 10'000'000;

// Collects the window names from toggle events in order of arrival, so a test can compare the
// whole list and also catch an extra event. It derives from platform::Object because the bus
// subscribes an object together with a member function.
class ToggleLog : public platform::Object {
    HF_TYPE_BODY(ToggleLog)
public:
    std::vector<std::string> windows;
    void OnToggle(const game::windows::ToggleWindowEvent& event) { windows.push_back(event.nameWindow); }
};
HF_TYPE(ToggleLog, "Tests.Game.Map.ToggleLog", HF_BASES(platform::Object))

class LocationPopupTest : public LocationViewsWorld {
protected:
    // Dereferences the popup without a check, so OpenMap must have run before this or Open is
    // called.
    game::worldmap::LocationWindowPopupView& Body() { return *popup->popup.Get(); }
    bool Open() { return Body().IsOpen(); }
    // Gives the first spawned row of the kind, or null when the popup has none. Empty entries in
    // the list are skipped.
    game::worldmap::LocationWindowSpawnView* Row(game::ResourceKind kind) {
        for (const auto& row : popup->Rows())
            if (row && row->Type == kind) return row.Get();
        return nullptr;
    }
    // Lists the icon states of one row in the order the hierarchy returns them. A missing row
    // gives an empty list, so comparing with the expected states also proves that the row exists.
    std::vector<InfoIconState> Icons(game::ResourceKind kind) {
        std::vector<InfoIconState> states;
        auto* row = Row(kind);
        if (!row) return states;
        for (auto* icon : row->GetGameObject().GetComponentsInChildren<game::worldmap::InfoIconPopupView>(true))
            states.push_back(icon->State());
        return states;
    }
    // Looks only at the first child of the way container and gives null when there is no child or
    // it carries no way panel. Fetch it again after another Show call, as the earlier panel may
    // have been replaced.
    game::worldmap::WayPanelButtonsView* WayPanel() {
        platform::Transform* ways = popup->wayContainer.Get();
        if (!ways || ways->ChildCount() == 0) return nullptr;
        return ways->GetChild(0)->GetGameObject().GetComponent<game::worldmap::WayPanelButtonsView>();
    }
    // A press and release at the object's place on the screen, as the window sends them.
    void Tap(const std::string& name) {
        // The place is looked up once, so press and release land on the same point even if the
        // view moves between the two frames.
        const auto at = platform::LocateOnScreen(name);
        // A failed ASSERT leaves only this helper; the calling test goes on, and its own checks
        // after the tap have to stop it.
        ASSERT_TRUE(at.has_value()) << name;
        // Press and release are queued in separate frames, so the input system sees the button go
        // down before it sees it come up.
        for (bool down : {true, false}) {
            platform::InputEvent e;
            e.kind = platform::InputEvent::Kind::MouseButton;
            e.button = 0;
            e.down = down;
            e.position = *at;
            platform::InputSystem::Current().Queue(e);
            Frames(1);
        }
    }
    // Names what a pointer at the object's place would really hit, as "parent/object", for
    // instance "TimberYard_new/ViewButton". "none" means that the object has no place on the
    // screen or there is no event system; "nothing" means that the ray found no target. Comparing
    // the result with the expected name shows whether something else covers the object.
    std::string HitAt(const std::string& name) {
        const auto at = platform::LocateOnScreen(name);
        platform::EventSystem* events = platform::EventSystem::current();
        if (!at || !events) return "none";
        platform::PointerEventData pointer;
        pointer.position = *at;
        std::vector<platform::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        if (hits.empty() || !hits.front().gameObject) return "nothing";
        const platform::GameObject& hit = *hits.front().gameObject;
        const platform::Transform* parent = hit.GetTransform().Parent();
        return (parent ? parent->GetGameObject().Name() + "/" : std::string()) + hit.Name();
    }
    // Gives an empty string when no text was spawned. Callers compare with rfind(prefix, 0) == 0,
    // which accepts any suffix on the spawned object's name.
    std::string FirstTextChild() {
        platform::Transform* texts = popup->textContainer.Get();
        return texts && texts->ChildCount() > 0 ? texts->GetChild(0)->GetGameObject().Name() : std::string();
    }
};

// The two largest units are shown and the smaller one is padded to two digits, so 1:05:00 reads "1
// h 05 m " and 0:03:07 reads "3 m 07 s". The space at the end of the hour form is part of the
// expected text. 26 hours stay 26 rather than wrapping to 2.
TEST(WayButtonTime, TravelTimesShowHoursAndMinutesOrMinutesAndSecondsOrSeconds) {
    struct Row {
        platform::TimeSpan time;
        const char* text;
    };
    const Row rows[] = {
        {platform::TimeSpan(1, 5, 0), "1 h 05 m "},
        {platform::TimeSpan(0, 3, 7), "3 m 07 s"},
        {platform::TimeSpan(0, 0, 59), "59 s"},
        // A day or more keeps its total hours.
        {platform::TimeSpan(26, 5, 0), "26 h 05 m "},
    };
    for (const Row& row : rows) EXPECT_EQ(WayButtonView::FormatTime(row.time), row.text);
}

// Invokes the click handlers directly, so a failure here points at the popup's logic and not at
// screen positions or ray casts, which the next test covers.
TEST_F(LocationPopupTest, ATapOnACardOpensItsWaysAndTheWalkButtonStartsTheTrip) {
    OpenMap();
    game::worldmap::LocationMap2DView* card = ui->Card("TimberYard");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(Open());
    card->viewButton->onClick.Invoke();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Body().nameLabel->GetTerm(), "Destinations_Name/TimberYard");
    EXPECT_TRUE(Shown(Body().groveMarker));
    EXPECT_EQ(FirstTextChild().rfind("Separator", 0), 0u) << "the timber yard never expires";
    // Counts active and passive icons together: it proves that the row was built at its length of
    // three, not how dangerous the site is.
    EXPECT_EQ(Icons(game::ResourceKind::Danger).size(), 3u);
    auto* ways = WayPanel();
    ASSERT_NE(ways, nullptr);
    // The panel's buttons have fixed places: first is drive, second is run, third is walk.
    WayButtonView* walk = ways->thirdButton.Get();
    ASSERT_TRUE(Shown(walk->root));
    EXPECT_TRUE(walk->button->Interactable());
    EXPECT_FALSE(walk->timeText->GetText().empty());
    // The cost is written as a deduction, so the text has to begin with a minus sign.
    EXPECT_EQ(walk->costText->GetText().rfind("-", 0), 0u);
    EXPECT_FALSE(Shown(ways->firstButton.Get()->root)) << "no vehicle: no drive";
    // The marker key is the location id followed by the key of the drive button constant, although
    // the marker sits on the walk button. Tutorial steps that look the button up need exactly this
    // joined text.
    EXPECT_EQ(walk->GetGameObject().GetComponent<game::general::TutorialTargetMarker>()->Key(),
              "TimberYard" + std::string(game::general::TutorialKeyNames::ToKey(
                                 game::general::ReferenceConstants::LocationDriveButton)
                                             .value_or("")));

    walk->button->onClick.Invoke();
    EXPECT_FALSE(Open());
    // The destination becomes the current location as soon as the trip starts, with the move type
    // telling that the player is still on the way there on foot.
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Walk);
    EXPECT_EQ(map->CurrentLocation().LocationsId.Id, "TimberYard");
    auto* waves = platform::FindObjectOfType<game::LocationWaveController>();
    EXPECT_NE(waves->FindWave(game::MapController::kPlayerMove), nullptr);
    // Lets the map run before the marker is read; the click alone is not required to have updated
    // it. -1 stands for no marker.
    Frames(2);
    EXPECT_EQ(ui->StayMarker(), -1) << "the stay marker leaves with the trip";
}

TEST_F(LocationPopupTest, TapsOnTheScreenOpenThePopupAndStartTheWalk) {
    OpenMap();
    Frames(100);  // the indicators on the models hide after three seconds
    // A walkable location whose card is the one under its own tap point.
    std::string id;
    for (const auto& location : locations->Locations()) {
        // The "#0" belongs to the screen look-up only; HitAt returns plain object names, so the
        // comparison below leaves it out.
        const std::string name = location->LocationId() + "_new/ViewButton#0";
        // The look-up on the screen comes before HitAt, so cards outside the view are dropped
        // early. The hit has to be the card's own button, since an overlapping card would open
        // another location.
        if (location->IsCanWalk() && !location->IsCanEnter() && platform::LocateOnScreen(name) && HitAt(name) == location->LocationId() + "_new/ViewButton") {
            id = location->LocationId();
            break;
        }
    }
    ASSERT_FALSE(id.empty()) << "no card of the opening view can be tapped";
    Tap(id + "_new/ViewButton#0");
    ASSERT_TRUE(Open());
    Tap("WalkButton");
    EXPECT_FALSE(Open());
    EXPECT_EQ(map->CurrentLocation().MoveType, game::MoveType::Walk);
    // The id in the log ties the trip to the card that was tapped; the move type alone would also
    // match a walk to another site.
    EXPECT_TRUE(game->log.Contains("[LocationPopup] Walk to " + id));
}

// A row shows at least its built length of three icons and grows when the value is larger: 5 gives
// five active, 0 gives three passive, 1 gives one active and two passive. Filling with 5 first
// also proves that the two extra icons are gone on the next fill.
TEST_F(LocationPopupTest, ResourceRowsFillToTheirLengthOrBeyond) {
    OpenMap();
    popup->OpenPopup(Location("TimberYard"));
    auto* danger = Row(game::ResourceKind::Danger);
    ASSERT_NE(danger, nullptr);
    using S = InfoIconState;
    popup->FillResourceRow(*danger, 5);
    EXPECT_EQ(Icons(game::ResourceKind::Danger), (std::vector<S>{S::Active, S::Active, S::Active, S::Active, S::Active}));
    popup->FillResourceRow(*danger, 0);
    EXPECT_EQ(Icons(game::ResourceKind::Danger), (std::vector<S>{S::Passive, S::Passive, S::Passive}));
    popup->FillResourceRow(*danger, 1);
    EXPECT_EQ(Icons(game::ResourceKind::Danger), (std::vector<S>{S::Active, S::Passive, S::Passive}));
}

// Each option holds the cost, the duration in ticks, the move type and whether it can be chosen
// now. An unavailable run stays visible but cannot be pressed, while a move type with no option
// hides its drive or run button.
TEST_F(LocationPopupTest, WayButtonsFollowTheOptions) {
    struct Row {
        const char* name;
        std::vector<WayPanelParameters> options;
        bool drive, run, runInteractable, walkInteractable;
    };
    const std::int64_t minute = 60 * kSecond;
    const Row rows[] = {
        {"walk and run", {{0, minute, game::MoveType::Walk, true}, {5, minute / 2, game::MoveType::Run, true}},
         false, true, true, true},
        {"too late to run", {{0, minute, game::MoveType::Walk, true}, {5, minute / 2, game::MoveType::Run, false}},
         false, true, false, true},
        {"too late to walk", {{0, minute, game::MoveType::Walk, false}}, false, false, false, false},
        {"with a vehicle",
         {{3, minute / 4, game::MoveType::Drive, true}, {0, minute, game::MoveType::Walk, true}},
         true, false, false, true},
    };
    OpenMap();
    // The popup is not closed between cases, so each one also checks that nothing of the previous
    // options is left in the panel.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        popup->ShowWayWindow(Location("TimberYard"), row.options);
        auto* ways = WayPanel();
        ASSERT_NE(ways, nullptr);
        EXPECT_EQ(Shown(ways->firstButton.Get()->root), row.drive);
        EXPECT_EQ(Shown(ways->secondButton.Get()->root), row.run);
        // Whether a hidden run button could be pressed is left unchecked, as the player cannot
        // reach it.
        if (row.run) {
            EXPECT_EQ(ways->secondButton->button->Interactable(), row.runInteractable);
        }
        EXPECT_EQ(ways->thirdButton->button->Interactable(), row.walkInteractable);
        if (row.drive) {
            EXPECT_EQ(ways->firstButton->costText->GetText(), "-3");
        }
    }
}

TEST_F(LocationPopupTest, ATimedLocationCountsDownAndEveryOpeningStartsAfresh) {
    OpenMap();
    game::LocationEntity& bunker = Location("MilitaryBunker");
    // Its lifetime runs: an hour from now.
    platform::FindObjectOfType<game::LocationsModel>()->SetExpireTime(
        "MilitaryBunker", game::GameClock::NowTicksStatic() + 3600 * kSecond);
    // The expiry must be set before the window opens, because the opening picks the countdown text
    // over the separator used for a site without an expiry.
    popup->ShowWayWindow(bunker, {{0, 60 * kSecond, game::MoveType::Walk, true}});
    EXPECT_EQ(FirstTextChild().rfind("TimedText", 0), 0u);
    // Opens over the way window with no close and no frame in between. The counts below therefore
    // require the old children to leave their containers at once, not at the end of a frame.
    popup->ShowLevelWindow(bunker, 7);
    EXPECT_EQ(popup->wayContainer->ChildCount(), 0);
    ASSERT_EQ(popup->textContainer->ChildCount(), 1);
    auto* text = popup->textContainer->GetChild(0)->GetGameObject().GetComponent<game::worldmap::WindowTypeTextPanelView>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->plainText->GetText(), "Reach level 7 to learn it");
    EXPECT_EQ(Body().nameLabel->GetTerm(), "Destinations_Name/MilitaryBunker");
}

// Follows the offer from the shown vehicle to the toggle event: Moto selects the motorcycle text
// and sprite, and the button asks for the crafting window over the bus exactly once.
TEST_F(LocationPopupTest, AVehicleLocationOffersTheCraftingWindow) {
    OpenMap();
    ToggleLog log;
    auto* bus = game::GameManager::Instance()->Bus();
    bus->Subscribe<game::windows::ToggleWindowEvent>(&log, &ToggleLog::OnToggle);
    popup->ShowVehicleWindow(Location("MilitaryBunker"), game::TransportType::Moto);
    ASSERT_EQ(popup->textContainer->ChildCount(), 1);
    auto* panel = popup->textContainer->GetChild(0)->GetGameObject().GetComponent<game::worldmap::VehiclePanelView>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->text->GetTerm(), "Location_Map_Popup/Motorcycle_Text");
    EXPECT_EQ(panel->picture->sprite, panel->motorcycleSprite);
    panel->button->onClick.Invoke();
    EXPECT_EQ(log.windows, std::vector<std::string>{"CraftingStandardWindow"});
    bus->Unsubscribe<game::windows::ToggleWindowEvent>(&log, &ToggleLog::OnToggle);
}

// The views are switched without HideAll in between, so each Show call has to hide what the one
// before it left visible. Level 1 asks for a radio to be crafted, level 2 for the second level.
TEST_F(LocationPopupTest, TheRadioPopupShowsTheNeededRadioOrTheRaiders) {
    OpenMap();
    game::worldmap::RadioLocationPopupView* view = radio->popup.Get();
    ASSERT_NE(view, nullptr);
    struct Row {
        int level;
        const char* key;
    };
    for (const Row& row : {Row{1, "Location_Map_Popup/Radio_NeedCraft"}, Row{2, "Location_Map_Popup/Radio_NeedLvl2"}}) {
        view->ShowNeedLevel(row.level);
        ASSERT_TRUE(Shown(view->textPanel));
        EXPECT_EQ(view->textPanel->localizedText->GetTerm(), row.key);
        EXPECT_FALSE(Shown(view->raiderQuest));
    }
    view->ShowRaiderQuest();
    EXPECT_FALSE(Shown(view->textPanel));
    EXPECT_TRUE(Shown(view->raiderQuest));
    view->ShowRaiderWave();
    EXPECT_FALSE(Shown(view->raiderQuest));
    EXPECT_TRUE(Shown(view->raiderWave));
    view->HideAll();
    EXPECT_FALSE(Shown(view->raiderWave));
}

// The yard is given a complete radio window, so its state is the only thing that holds the popup
// back; setting IsActive and repeating the same click proves it.
TEST_F(LocationPopupTest, ANotClickableLocationOpensNeitherPopup) {
    OpenMap();
    game::LocationEntity& yard = Location("TimberYard");
    yard.Record().State = game::LocationState::NotClickable;
    yard.SetWindowType(game::WindowType::RadioLvl);
    // The parameter is read back by its stored type, so the integer type is spelled out here.
    yard.SetWindowParameter(std::int32_t{2});
    // Both controllers get the same click, and each decides from the state and window type whether
    // it is meant.
    popup->OnLocationClicked(yard);
    radio->OnLocationClicked(yard);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(Shown(radio->popup->textPanel));
    yard.Record().State = game::LocationState::IsActive;
    radio->OnLocationClicked(yard);
    EXPECT_TRUE(Shown(radio->popup->textPanel));
    EXPECT_FALSE(Open()) << "a radio window is not the location popup's";
}

}  // namespace
}  // namespace gametest
