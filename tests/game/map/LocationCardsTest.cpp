// The world map's location cards and models in the shipped "Locations" scene:
// a card's look from its parameters (the shipped card and model templates),
// the cards the map builds, the stay marker, the new-location badge across a
// tap and a rebuild, the scale floor, and a location whose model template is
// missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/locations/LocationsAssetsCollection.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/localization/Localize.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/TimerText.h"
#include "screens/worldmap/locations/LocationMap2DView.h"
#include "screens/worldmap/locations/LocationMap3DView.h"
#include "screens/worldmap/locations/ViewParameters.h"
#include "tests/game/map/LocationViewsWorld.h"

namespace gametest {
namespace {

using game::worldmap::LocationMap2DView;
using game::worldmap::LocationMap3DView;
using game::worldmap::ViewParameters;

// Cards are tested in two ways: built alone from parameters through Build, which leaves the map's
// own state out of it, and through the map panel, which creates and removes views as locations
// change.
class LocationCardsTest : public LocationViewsWorld {
protected:
    // Both pointers stay null when a template did not load, so callers must check them before use.
    struct Made {
        LocationMap2DView* card = nullptr;
        LocationMap3DView* model = nullptr;
    };
    // The shipped templates, built from hand-made parameters.
    Made Build(const ViewParameters& parameters) {
        const auto* cardTemplate = platform::Resources::Load<platform::Prefab>("Map/Locations/LocationCard");
        const auto* modelTemplate = platform::Resources::Load<platform::Prefab>("Map/Locations/LocationModel");
        // ASSERT cannot be used in a function that returns a value, so a missing template is
        // recorded here and the early return below keeps it from being dereferenced.
        EXPECT_TRUE(cardTemplate && modelTemplate);
        Made made;
        if (!cardTemplate || !modelTemplate) return made;
        // The model is created and initialised first, because the card is given a pointer to it.
        made.model = platform::Instantiate(*modelTemplate, ui->modelsParent.Get())->GetComponent<LocationMap3DView>();
        made.card = platform::Instantiate(*cardTemplate, ui->cardsParent.Get())->GetComponent<LocationMap2DView>();
        made.model->Initialize(parameters);
        made.card->Initialize(parameters, made.model, nullptr, "Sample");
        return made;
    }
    // The common starting point: walkable, danger 2, tier 2 and half an hour left. Each test
    // changes only what it is about, so a different look can be traced to that change.
    static ViewParameters Walkable() {
        ViewParameters parameters;
        parameters.Model = platform::Resources::Load<platform::Prefab>("Map/Views/CommonView");
        parameters.LocalizeName = "Destinations_Name/OldMill";
        parameters.IsCanWalk = true;
        parameters.Complexity = 2;
        parameters.LocationTier = 2;
        parameters.Time = platform::TimeSpan(0, 30, 0);
        return parameters;
    }
    // Counts a child by its own switch, so the result does not depend on whether the parent is
    // visible.
    static int ActiveChildren(const platform::Transform* parent) {
        int count = 0;
        for (const platform::Transform* child : parent->Children()) count += child->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    }
};

TEST_F(LocationCardsTest, ACardShowsWhatItsParametersSay) {
    struct Row {
        const char* name;
        // A plain function pointer; the lambdas in the table capture nothing and so convert to it.
        void (*change)(ViewParameters&);
        int dangerIcons;  // -1: the danger container is hidden
        bool locked;
        bool badge;
        bool countdown;
        bool enter;
    };
    const Row rows[] = {
        {"walkable", [](ViewParameters&) {}, 2, false, true, true, false},
        {"shown while unavailable",
         [](ViewParameters& p) {
             p.IsCanWalk = false;
             // Danger 3 still expects no icons, because the site cannot be walked to. The
             // container itself stays shown, so the expected value is 0 and not the -1 of a site
             // with complexity 0.
             p.Complexity = 3;
         },
         0, true, false, true, false},
        {"no danger", [](ViewParameters& p) { p.Complexity = 0; }, -1, false, true, true, false},
        {"tier 1 has no badge", [](ViewParameters& p) { p.LocationTier = 1; }, 2, false, false, true, false},
        {"a tapped one has no badge", [](ViewParameters& p) { p.IsNewLocation = false; }, 2, false, false, true, false},
        {"no expiry", [](ViewParameters& p) { p.Time = platform::TimeSpan(-1); }, 2, false, true, false, false},
        {"the player stands there",
         [](ViewParameters& p) {
             // Being able to enter makes up for not being able to walk: the card is not locked and
             // keeps its two danger icons. It loses the new-location badge, though, even at tier
             // 2.
             p.IsCanEnter = true;
             p.IsCanWalk = false;
         },
         2, false, false, true, true},
    };
    OpenMap();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ViewParameters parameters = Walkable();
        // Set before the row's change, so that the row for a tapped location can switch it off
        // again.
        parameters.IsNewLocation = true;
        row.change(parameters);
        const Made made = Build(parameters);
        ASSERT_TRUE(made.card && made.model);
        LocationMap2DView& card = *made.card;
        const bool dangerShown = Shown(card.dangerContainer);
        // A hidden container gives -1, which keeps it apart from a visible one with no active
        // icon.
        EXPECT_EQ(dangerShown ? ActiveChildren(card.dangerContainer.Get()) - 0 : -1, row.dangerIcons);
        EXPECT_EQ(Shown(card.lockedMarker), row.locked);
        EXPECT_EQ(Shown(card.newLocationBadge), row.badge);
        EXPECT_EQ(Shown(card.countdownObject), row.countdown);
        EXPECT_EQ(Shown(card.enterButton), row.enter);
        // Exactly one of the two buttons is usable: where the player can enter, the card no longer
        // answers a tap to view it.
        EXPECT_EQ(card.viewButton->Interactable(), !row.enter);
        // The locked look is an overlay on the model's renderers.
        const auto renderers = made.model->GetGameObject().GetComponentsInChildren<platform::Renderer>(true);
        ASSERT_FALSE(renderers.empty());
        // One material is the plain model, two are the model plus the locked overlay.
        EXPECT_EQ(renderers.front()->sharedMaterials.size(), row.locked ? 2u : 1u);
        EXPECT_FALSE(Shown(card.nameText)) << "a known key shows through the localised label";
        EXPECT_EQ(card.nameLabel->GetTerm(), "Destinations_Name/OldMill");
        // The last sibling is drawn over the others, so the card of the player's own place must
        // not be covered.
        if (row.enter) {
            EXPECT_EQ(card.GetTransform().GetSiblingIndex(), card.GetTransform().Parent()->ChildCount() - 1);
        }
        // Removed at once, since no frame runs between rows and a deferred destroy would leave
        // this card among the siblings of the next one.
        platform::DestroyImmediate(made.card->GetGameObject());
        platform::DestroyImmediate(made.model->GetGameObject());
    }
}

TEST_F(LocationCardsTest, ANicknameShowsAsPlainTextAndTheScaleHasAFloor) {
    OpenMap();
    ViewParameters parameters = Walkable();
    // Not a localisation key, so the card has to use the plain text and hide the localised label,
    // the reverse of the case above.
    parameters.LocalizeName = "Iron Heart";
    const Made made = Build(parameters);
    ASSERT_TRUE(made.card);
    EXPECT_TRUE(Shown(made.card->nameText));
    EXPECT_EQ(made.card->nameText->GetText(), "Iron Heart");
    EXPECT_FALSE(Shown(made.card->nameLabel));
    EXPECT_FLOAT_EQ(made.card->ScaleAt(0), 1);
    EXPECT_FLOAT_EQ(made.card->ScaleAt(100), 0.75f);
    // The scale has dropped to 0.75 at 100 and has met its floor by 300, so 5000 gives the same
    // 0.66.
    EXPECT_FLOAT_EQ(made.card->ScaleAt(300), 0.66f);
    EXPECT_FLOAT_EQ(made.card->ScaleAt(5000), 0.66f);
}

TEST_F(LocationCardsTest, TheMapBuildsCardsOverModelsWithTheHomeOnTopAndOneStayMarker) {
    OpenMap();
    LocationMap2DView* home = ui->Card("HomeLocation");
    LocationMap2DView* yard = ui->Card("TimberYard");
    ASSERT_TRUE(home && yard);
    EXPECT_EQ(home->GetGameObject().Name(), "HomeLocation_new");
    ASSERT_NE(ui->ModelView("TimberYard"), nullptr);
    EXPECT_EQ(ui->ModelView("TimberYard")->GetGameObject().Name(),
              "TimberYard_new_(" + Location("TimberYard").PositionText() + ")");
    // A null card is a normal answer for such a location, so callers of Card have to allow for it.
    EXPECT_EQ(ui->Card("BunkerUpperFloor"), nullptr) << "floors get no views";
    EXPECT_TRUE(Shown(home->enterButton));
    EXPECT_FALSE(home->viewButton->Interactable());
    // Above the timber yard's card, which shares its cell (a site spawned later may draw above both).
    EXPECT_GT(home->GetTransform().GetSiblingIndex(), yard->GetTransform().GetSiblingIndex());
    EXPECT_TRUE(Shown(home->homeMarker));
    EXPECT_TRUE(Shown(yard->groveMarker));
    EXPECT_FALSE(Shown(yard->countdownObject)) << "the timber yard never expires";
    // The card stands on its model's screen point.
    Frames(1);
    const platform::Vector3 model = ui->ModelView("TimberYard")->GetTransform().Position();
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(model);
    // Half a unit of tolerance allows for rounding in the projection, not for a card placed on
    // another point.
    EXPECT_NEAR(yard->GetTransform().Position().x, screen.x, 0.5f);
    EXPECT_NEAR(yard->GetTransform().Position().y, screen.y, 0.5f);

    // -1 stands for no marker. The map has placed one already, as the player starts at home.
    ASSERT_NE(ui->StayMarker(), -1);
    const std::size_t before = indicators->Count();
    // Reported twice on purpose: a repeated stay must reuse the marker, so the indicator count may
    // not grow.
    ui->OnCurrentLocationChanged({"HomeLocation", game::MoveType::Stay});
    ui->OnCurrentLocationChanged({"HomeLocation", game::MoveType::Stay});
    EXPECT_EQ(indicators->Count(), before);
    ui->OnCurrentLocationChanged({"HomeLocation", game::MoveType::Walk});
    EXPECT_EQ(ui->StayMarker(), -1);
    // Leaving must also take the marker out of the shared indicators; clearing the panel's own
    // handle would not be enough.
    EXPECT_EQ(indicators->Count(), before - 1);
}

TEST_F(LocationCardsTest, TheNewBadgeGoesOnATapAndStaysGoneWhenTheViewsAreRebuilt) {
    OpenMap();
    // A walkable location above tier 1 with a card, not tapped yet.
    std::string id;
    for (const auto& location : locations->Locations()) {
        LocationMap2DView* card = ui->Card(location->LocationId());
        // Not every location has a card, hence the null check. The last match wins, and any match
        // will do, so the test names no site and keeps working when the shipped table changes.
        if (card && Shown(card->newLocationBadge)) id = location->LocationId();
    }
    ASSERT_FALSE(id.empty()) << "the shipped map shows a new location";
    LocationMap2DView* card = ui->Card(id);
    // Runs the same handlers as a tap. The badge has to go within this call, as no frame is
    // stepped before the check.
    card->viewButton->onClick.Invoke();
    EXPECT_FALSE(Shown(card->newLocationBadge));
    // The tapped id is kept in the model and not in the card, so it is still there after the card
    // has been destroyed.
    const auto& keys = platform::FindObjectOfType<game::LocationsModel>()->UniqueKeys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), id), keys.end());

    // Retired and back: fresh views, without the badge.
    game::LocationEntity& location = Location(id);
    // The state is written straight into the record, and the panel is then told by hand.
    location.Record().State = game::LocationState::IsNotActive;
    ui->OnLocationChanged(location);
    Frames(1);
    EXPECT_EQ(ui->Card(id), nullptr);
    location.Record().State = game::LocationState::IsActive;
    ui->OnLocationChanged(location);
    // The card is looked up again because the pointer taken before belongs to the view that was
    // removed.
    ASSERT_NE(ui->Card(id), nullptr);
    EXPECT_FALSE(Shown(ui->Card(id)->newLocationBadge));
}

TEST_F(LocationCardsTest, AMissingModelTemplateIsLoggedAndTheRestOfTheMapStands) {
    OpenMap();
    game::LocationEntity& location = Location("ScrapHeap");
    // Without this the later null check would prove nothing about the failed build, and an
    // existing view could hide the missing template.
    ASSERT_EQ(ui->Card("ScrapHeap"), nullptr) << "the scrap heap has no views yet";
    const std::size_t views = ui->ViewCount();
    location.Record().ViewName = "MissingView";
    // Made walkable so that the change gives the panel a reason to build views, which is when the
    // missing template is noticed.
    location.SetIsCanWalk(true);
    ui->OnLocationChanged(location);
    EXPECT_TRUE(game->log.Contains("Fix Global Map Config. Location View Is Not Defined. " + location.Name()));
    EXPECT_EQ(ui->Card("ScrapHeap"), nullptr);
    // Here 0 means no indicator, unlike the stay marker, which uses -1.
    EXPECT_EQ(ui->IndicatorOf("ScrapHeap"), 0);
    // An unchanged count shows that the failed build left no half-made entry behind.
    EXPECT_EQ(ui->ViewCount(), views);
    EXPECT_NE(ui->Card("HomeLocation"), nullptr);
}

// The panel keeps only weak handles: a card destroyed under it is skipped.
TEST_F(LocationCardsTest, ADestroyedCardIsSkippedByLaterRefreshes) {
    OpenMap();
    LocationMap2DView* yard = ui->Card("TimberYard");
    ASSERT_NE(yard, nullptr);
    // Takes effect with the next frame, so one is stepped before the card is looked up.
    platform::Destroy(yard->GetGameObject());
    Frames(1);
    EXPECT_EQ(ui->Card("TimberYard"), nullptr);
    ui->RefreshLocation(Location("TimberYard"));
    ui->OnLocationChanged(Location("TimberYard"));
    // The frames let the per-frame placing of cards pass over the gone one as well. Nothing is
    // compared afterwards; getting through these calls is the test.
    Frames(2);
}

}  // namespace
}  // namespace gametest
