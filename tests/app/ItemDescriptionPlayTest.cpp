// The item descriptions in the shipped game, headless: a tap on a bag slot
// opens the small panel beside it (the tap's own release keeps it, the next
// release closes it), its button opens the big window, whose content is built
// once per item; at home no descriptor has a tab, in the forest the stats and
// where-to-find tabs show and the first is selected. The panel's placement,
// the stats rows and the rarity tint are read off the shipped prefab.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/crafting/description/DescriptorTabView.h"
#include "game/crafting/description/ItemDescriptionBigView.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/crafting/description/ItemDescriptionMiniUIController.h"
#include "game/crafting/description/ItemStatsView.h"
#include "game/items/IItemBase.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/stats/StatDefinition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/input/InputScript.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Unicode.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "screens/inventory/slots/ItemCollectionView.h"
#include "tests/screens/hud/tutorial/SeenBagMiniTutorial.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Plays the item panel and the big window in whole game runs and reads the results off the scene.
// Longer interactions are written as Steps, a list of lambdas called once a frame: false means try
// again, true means move on, and a Click queued by one step is judged by a later one. BagTapRun
// keeps such a list together with the values it gathers, and Play runs it and checks that it
// reached its end. The other tests call the controllers directly, follow a play script, or do
// their checks within a single home frame.
constexpr std::uint32_t kHelmet = 41;

// Passing true also finds inactive objects, which is needed because the panel and the window are
// looked up while hidden. The first match wins, so the name has to be unique among objects with a
// T.
template <class T>
T* FindNamed(const std::string& objectName) {
    for (T* found : platform::FindObjectsOfType<T>(true))
        if (found->GetGameObject().Name() == objectName) return found;
    return nullptr;
}

// Searches by transform, so the caller need not know what other components the object has. It
// finds hidden objects too; a result says nothing about being visible, so callers ask
// ActiveInHierarchy separately.
platform::GameObject* Named(const std::string& name) {
    for (platform::Transform* t : platform::FindObjectsOfType<platform::Transform>(true))
        if (t->GetGameObject().Name() == name) return &t->GetGameObject();
    return nullptr;
}

// No camera is passed, as for a canvas drawn straight onto the screen. The point is the
// transform's own position, so a click there hits the object only if that position lies inside its
// area.
platform::Vector2 ScreenOf(const platform::GameObject& object) {
    return platform::RectTransformUtility::WorldToScreenPoint(nullptr, object.GetTransform().Position());
}

// Only queues the mouse script: the move, the press and the release fall in successive frames. The
// effect cannot be read right after the call, so a step that clicks leaves the result to the next
// step.
void Click(platform::Vector2 at) {
    platform::InputScript().MoveMouse(at).Wait(1).MouseDown(0, at).Wait(1).MouseUp(0, at).Play();
}

// A tap on an empty corner of the screen: its release is the next release.
void TapElsewhere() { Click({3, 3}); }

// Counts direct children by their own flag, so the answer does not depend on whether the parent is
// shown.
int ActiveChildren(const platform::Transform& parent) {
    int n = 0;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->GetGameObject().ActiveSelf()) ++n;
    return n;
}

// Steps of a run, each run once a frame after the previous one returned true.
struct Steps {
    std::vector<std::function<bool()>> steps;
    std::size_t next = 0;
    int wait = 0;
    // Called once a frame. A step that returns false runs again from its first line in the next
    // frame, so it must not change anything before it is sure to finish. After true, three calls
    // are spent waiting: a step done in frame 10 is followed by the next one in frame 14.
    void operator()() {
        if (next >= steps.size()) return;
        if (wait > 0) {
            --wait;
            return;
        }
        if (steps[next]()) {
            ++next;
            wait = 3;  // a scripted click takes three frames
        }
    }
    // False when the frame limit ended the run early; next is then the zero-based index of the
    // step that never finished.
    bool Done() const { return next == steps.size(); }
};

// The frame limit also ends a run whose step keeps returning false, so a stuck test comes back and
// reports its step instead of hanging.
hollowfield::AppOptions Options(const std::string& scene, int frames) {
    hollowfield::AppOptions options;
    options.headless = true;
    options.contentDir = HF_CONTENT_DIR;
    options.passTutorial = true;
    if (scene != "HomeLocation") options.scene = scene;  // home: through the start scene, as a player starts
    options.frames = frames;
    return options;
}

// Opens the bag, taps its first slot (holding `item`), then the panel's button.
struct BagTapRun {
    BagTapRun(std::string inScene, std::uint32_t inItem) : scene(std::move(inScene)), item(inItem) {}
    std::string scene;
    std::uint32_t item;
    // Found by the first step and used by the later ones; they point into the running scene, so
    // the tests read only the copied strings, flags and numbers afterwards.
    game::ItemDescriptionMiniUIController* mini = nullptr;
    game::ItemDescriptionBigView* big = nullptr;
    game::ItemDescriptionController* controller = nullptr;
    platform::Vector2 slotPoint;
    std::string miniName, bigName;
    bool openedKept = false, closedOnNextRelease = false;
    // The -1 marks a value never read. Without it, a run that stopped early would look like the
    // expected 0 tabs at home.
    int tabs = -1, selectedTabs = 0, builds = -1;
    std::vector<std::string> tabIds;
    // Frame counters for the two steps that repeat themselves: the search for the filled slot and
    // the pause before the second tap.
    int searched = 0, spaced = 0;

    // The lambdas capture this, so the BagTapRun must stay alive and in place for as long as the
    // returned Steps are used.
    Steps Make() {
        Steps s;
        s.steps = {
            [this] {
                if (platform::SceneManager::GetActiveScene().name != scene) return false;
                game::InventoryManager* inventory = game::InventoryManager::Current();
                mini = FindNamed<game::ItemDescriptionMiniUIController>("ItemDescriptionMini");
                big = FindNamed<game::ItemDescriptionBigView>("ItemDescriptionBig");
                controller = game::ItemDescriptionController::Controller();
                // All lookups come before the item is added. A retry after AddItem would add
                // another helmet in each frame.
                if (!inventory || !mini || !big || !controller) return false;
                EXPECT_TRUE(inventory->AddItem(item, "test", 1));
                gametest::SeenBagMiniTutorial();
                platform::GameObject* bagButton = Named("BagButton");
                // EXPECT, not ASSERT: an ASSERT returns without a value, which does not compile in
                // a lambda that returns bool. The null test below then guards the click.
                EXPECT_NE(bagButton, nullptr);
                if (bagButton) Click(ScreenOf(*bagButton));
                return true;
            },
            [this] {
                // Passing false leaves out inactive slots, which could not be tapped.
                for (auto* slot : platform::FindObjectsOfType<game::inventory::ItemCollectionSlotUI>(false))
                    if (slot->item() && slot->item()->ID() == item) {
                        // Kept for the second tap, two steps later, which must hit the same slot.
                        slotPoint = ScreenOf(slot->GetGameObject());
                        Click(slotPoint);
                        return true;
                    }
                // Gives up on the 60th try with a failure and still returns true, so the remaining
                // steps run and the report names the missing item instead of just a stuck step.
                if (++searched < 60) return false;  // the bag window fills its slots as it opens
                ADD_FAILURE() << "no bag slot holds item " << item;
                return true;
            },
            [this] {
                // The click's release came in the frame the panel opened: it stays open.
                openedKept = mini->HideTime() > 0 && Named("MiniPanel")->ActiveInHierarchy();
                // Read while the panel is open, to be compared later with the title of the big
                // window.
                miniName = Named("MiniPanel")->GetTransform().Find("Name")->GetGameObject().GetComponent<platform::Text>()->GetText();
                TapElsewhere();
                return true;
            },
            [this] {
                // Written again on each pass of this step, so the value that counts is the last
                // one: the panel must still be closed, with its hide time at 0, on the 20th pass,
                // just before the second tap.
                closedOnNextRelease = !Named("MiniPanel")->ActiveInHierarchy() && mini->HideTime() == 0;
                // Later than a double tap, which would use the item.
                if (++spaced < 20) return false;
                Click(slotPoint);
                return true;
            },
            [this] {
                platform::GameObject* more = Named("MoreButton");
                if (!more || !more->ActiveInHierarchy()) {
                    ADD_FAILURE() << "the panel did not open again";
                    // True in spite of the failure: the panel will not open by waiting, and a
                    // retry would log the same failure in each frame up to the limit.
                    return true;
                }
                Click(ScreenOf(*more));
                return true;
            },
            [this] {
                platform::GameObject* window = Named("BigWindow");
                EXPECT_TRUE(window && window->ActiveInHierarchy()) << "the panel's button opens the big window";
                EXPECT_FALSE(Named("MiniPanel")->ActiveInHierarchy()) << "and hides the panel";
                bigName = window->GetTransform().Find("Name")->GetGameObject().GetComponent<platform::Text>()->GetText();
                // A second open of the same item reuses the content.
                controller->OpenBigDescription();
                // The window was opened first by the button and then by the call above, so 1 here
                // means the second open built nothing.
                builds = controller->BuiltContents();
                tabs = 0;
                // The views are weak handles; one whose tab is gone gives null and is not counted.
                for (const auto& weak : big->TabViews())
                    if (game::DescriptorTabView* tab = weak.Get()) {
                        ++tabs;
                        tabIds.push_back(tab->Info().Id);
                        // The selected tab is recognised by its button, which cannot be pressed
                        // while its tab is the current one.
                        if (!tab->button->Interactable()) ++selectedTabs;
                    }
                return true;
            },
        };
        return s;
    }
};

// Each call gets a fresh data folder, so no earlier save fills the bag. The caller must have the
// log capturing already, since errors are read from it after the run.
void Play(BagTapRun& run, platform::MemoryLogSink& log) {
    platform::testing::TemporaryFolder data;
    Steps steps = run.Make();
    // The lambda refers to the local Steps instead of handing over a copy, so Done and next can be
    // asked after the run. A failed ASSERT leaves only Play; the calling test goes on to its own
    // checks.
    ASSERT_EQ(hollowfield::RunGame(Options(run.scene, 400), data.Path(), [&] { steps(); }), 0);
    EXPECT_TRUE(steps.Done()) << "stopped at step " << steps.next;
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(ItemDescriptionPlay, ATapOnABagSlotOpensThePanelAndItsButtonTheBigWindowAtHome) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    BagTapRun run("HomeLocation", kHelmet);
    Play(run, log);
    EXPECT_TRUE(run.openedKept) << "the release of the opening tap keeps the panel";
    EXPECT_TRUE(run.closedOnNextRelease) << "the next release closes it";
    // Without this check, two names that were both never read would match as empty strings in the
    // next one.
    EXPECT_FALSE(run.miniName.empty());
    // The big window shows the name in capitals and the small panel as it is, so the panel's name
    // is converted before comparing.
    EXPECT_EQ(run.bigName, platform::ToUpperInvariant(run.miniName));
    EXPECT_EQ(run.builds, 1) << "two opens build the content once";
    EXPECT_EQ(run.tabs, 0) << "no descriptor at home: no tabs";
    EXPECT_EQ(run.selectedTabs, 0);
}

// Skips the bag and asks the controller for the helmet directly, with the bag button only as the
// rectangle to open beside. The subject here is the tabs, which need a scene that has descriptors.
TEST(ItemDescriptionPlay, InTheForestTheDescriptorsBecomeTabsAndTheFirstIsSelected) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    game::ItemDescriptionController* controller = nullptr;
    game::ItemDescriptionBigView* big = nullptr;
    std::vector<std::string> tabIds, available;
    int selected = 0, builds = -1;
    Steps steps;
    steps.steps = {
        [&] {
            if (platform::SceneManager::GetActiveScene().name != "Level02") return false;
            controller = game::ItemDescriptionController::Controller();
            big = FindNamed<game::ItemDescriptionBigView>("ItemDescriptionBig");
            platform::GameObject* bagButton = Named("BagButton");
            // The scene can be active before its interface is found, so the step waits for all
            // three objects.
            if (!controller || !big || !bagButton) return false;
            // The small panel opens beside the bag button for the helmet.
            controller->ShowItem(kHelmet, bagButton->GetComponent<platform::RectTransform>());
            return true;
        },
        [&] {
            platform::GameObject* more = Named("MoreButton");
            EXPECT_TRUE(more && more->ActiveInHierarchy()) << "the panel opened";
            // The bag button sits at the screen's edge, so the panel's button is pressed through the controller.
            controller->OpenBigDescription();
            platform::GameObject* window = Named("BigWindow");
            EXPECT_TRUE(window && window->ActiveInHierarchy()) << "the big window opened";
            controller->OpenBigDescription();
            // Read before the Show call below, so the number covers just the two opens.
            builds = controller->BuiltContents();
            for (const auto& weak : big->TabViews())
                if (game::DescriptorTabView* tab = weak.Get()) {
                    tabIds.push_back(tab->Info().Id);
                    if (!tab->button->Interactable()) ++selected;
                }
            // The tab ids of the window were collected above; the controller is now asked which
            // tabs describe the same item, and the two lists must agree in content and order.
            controller->Show(*controller->CurrentDefinition());
            available = controller->AvailableTabs();
            return true;
        },
    };
    ASSERT_EQ(hollowfield::RunGame(Options("Level02", 200), data.Path(), [&] { steps(); }), 0);
    EXPECT_TRUE(steps.Done()) << "stopped at step " << steps.next;
    // Has to come before front(), which is undefined on an empty list.
    ASSERT_FALSE(tabIds.empty());
    EXPECT_EQ(tabIds.front(), "StatsAndEffects") << "the helmet's stats";
    EXPECT_EQ(tabIds, available) << "one tab per descriptor that describes the item, in order";
    EXPECT_EQ(selected, 1) << "the first tab is selected";
    EXPECT_EQ(builds, 1) << "two opens build the content once";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

// The play script of a player: a gift from the mailbox, then the bag slot's tap and the panel's button.
TEST(ItemDescriptionPlay, APlayScriptOpensThePanelFromABagSlotAndThenTheBigWindow) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = Options("HomeLocation", 0);
    // Drops the 0 passed to Options above, which only filled the parameter.
    options.frames.reset();  // until the script ends
    options.play = std::string(HF_TEST_DATA_DIR) + "/items/DescribeBagSlot.play";
    bool panel = false, window = false;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(),
                                   [&] {
                                       // The objects may not exist yet in the start scene, hence
                                       // the null tests. Both flags stay true once set, since the
                                       // panel is hidden again when the window opens.
                                       if (platform::GameObject* mini = Named("MiniPanel"))
                                           panel = panel || mini->ActiveInHierarchy();
                                       if (platform::GameObject* big = Named("BigWindow"))
                                           window = window || big->ActiveInHierarchy();
                                   }),
              0);
    EXPECT_TRUE(panel);
    EXPECT_TRUE(window);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

// The panel, the stats and the rarity of the shipped prefab, driven at home.
TEST(ItemDescriptionPlay, ThePanelPlacesItselfAndTheWindowsShowStatsAndRarity) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    bool checked = false;
    ASSERT_EQ(hollowfield::RunGame(Options("HomeLocation", 300), data.Path(),
                                   [&] {
                                       if (checked || platform::SceneManager::GetActiveScene().name != "HomeLocation")
                                           return;
                                       auto* mini = FindNamed<game::ItemDescriptionMiniUIController>("ItemDescriptionMini");
                                       auto* big = FindNamed<game::ItemDescriptionBigView>("ItemDescriptionBig");
                                       auto* stats = FindNamed<game::ItemStatsView>("Stats");
                                       game::ItemController* catalogue = game::ItemController::Controller();
                                       if (!mini || !big || !stats || !catalogue) return;
                                       // Set before the checks, so a failed ASSERT, which leaves
                                       // the callback, is not repeated in each following frame.
                                       checked = true;

                                       // Placement: s = the canvas scale; the height test is scaled like the width.
                                       platform::GameObject& targetObject = platform::GameObject::Create("Target");
                                       auto& target = targetObject.AddComponent<platform::RectTransform>();
                                       // Target 100 x 60 and panel 400 x 300 give the half sizes
                                       // 50, 30, 200 and 150 that appear in the expected positions
                                       // below.
                                       target.SetSizeDelta({100, 60});
                                       platform::RectTransform* panel = mini->panelRect.Get();
                                       panel->SetSizeDelta({400, 300});
                                       platform::Transform* canvas = mini->canvasTransform.Get();
                                       // The test rescales the game's own canvas, so the scale is
                                       // remembered and put back before the later parts.
                                       const platform::Vector3 kept = canvas->LocalScale();
                                       // Position of the target and expected position of the
                                       // panel, both as centres. First case: x = 1000 - 50 - 200 =
                                       // 750, so the panel's right edge touches the target's left
                                       // edge; y = 500 + 30 - 150 = 380, so both tops are at 530.
                                       struct Case { float s, x, y, wantX, wantY; };
                                       const std::vector<Case> cases = {
                                           // s 1: right half (x >= 900) goes left; upper half (y >= 450) aligns tops.
                                           {1, 1000, 500, 1000 - 50 - 200, 500 + 30 - 150},
                                           {1, 200, 100, 200 + 50 + 200, 100 - 30 + 150},
                                           // s 0.5: y 300 is in the upper half of a 450-high screen.
                                           {0.5f, 500, 300, 500 - 25 - 100, 300 + 15 - 75},
                                           {0.5f, 400, 200, 400 + 25 + 100, 200 - 15 + 75},
                                           // s 2: y 600 is in the lower half of an 1800-high screen.
                                           {2, 1000, 600, 1000 + 100 + 400, 600 - 60 + 300},
                                           {2, 2000, 1000, 2000 - 100 - 400, 1000 + 60 - 300},
                                       };
                                       // The limit for x scales too: at s 0.5 it is 450, so 500
                                       // goes left and 400 goes right; at s 2 it is 1800, so 1000
                                       // goes right and 2000 goes left.
                                       for (const Case& c : cases) {
                                           canvas->SetLocalScale({c.s, c.s, 1});
                                           // Moved after the scale is set and before Place, which
                                           // works from the current values of both. The z of 7
                                           // differs from 0 so that keeping it can be seen.
                                           target.GetTransform().SetPosition({c.x, c.y, 7});
                                           mini->Place(target);
                                           const platform::Vector3 at = panel->GetTransform().Position();
                                           EXPECT_NEAR(at.x, c.wantX, 0.01f) << "s " << c.s << " at " << c.x << "," << c.y;
                                           EXPECT_NEAR(at.y, c.wantY, 0.01f) << "s " << c.s << " at " << c.x << "," << c.y;
                                           EXPECT_NEAR(at.z, 7, 0.01f) << "the panel keeps the target's z";
                                       }
                                       canvas->SetLocalScale(kept);
                                       platform::Destroy(targetObject);

                                       // Stats: the shown ones dealt over rows in turn.
                                       const platform::Transform& rows = stats->container->GetTransform();
                                       // Reads the texts of one row in child order, so comparing
                                       // lists checks the order of the cells as well as their
                                       // content.
                                       const auto cellsOf = [&](int row) {
                                           std::vector<std::string> texts;
                                           const platform::Transform& r = *rows.GetChild(row);
                                           for (int i = 0; i < r.ChildCount(); ++i)
                                               texts.push_back(r.GetChild(i)->GetGameObject().GetComponent<game::ItemStatCellView>()->text->GetText());
                                           return texts;
                                       };
                                       // Builds the expected texts from the catalogue with the
                                       // same rule the view must follow: stats without a
                                       // definition or not meant for display are left out.
                                       // Durability is written twice, as value/value, because the
                                       // view is shown below without an actual item.
                                       const auto shownValues = [](const game::IItemBase& item) {
                                           std::vector<std::string> values;
                                           for (const auto& stat : item.ItemStats())
                                               if (stat.StatDefinition && stat.StatDefinition->ShowInUI)
                                                   values.push_back(stat.StatDefinition->StatName == "Durability"
                                                                        ? stat.value + "/" + stat.value
                                                                        : stat.value);
                                           return values;
                                       };
                                       // Five is an odd number, so two rows must come out unequal,
                                       // 3 and 2; that tells dealing in turn from filling one row
                                       // after the other.
                                       const game::IItemBase* five = nullptr;
                                       for (std::uint32_t id = 1; id < 500 && !five; ++id)
                                           if (const game::IItemBase* item = catalogue->TryGetItemConfig(id)) {
                                               int n = 0;
                                               for (const auto& stat : item->ItemStats())
                                                   if (stat.StatDefinition && stat.StatDefinition->ShowInUI) ++n;
                                               if (n == 5 && shownValues(*item).size() == 5) five = item;
                                           }
                                       // Stops the callback here when no id from 1 to 499 fits,
                                       // since five is dereferenced from here on.
                                       ASSERT_NE(five, nullptr) << "the content has an item with five shown stats";
                                       stats->Show(*five, nullptr);
                                       // Counts the active rows only, so rows that exist but are
                                       // hidden do not disturb the check.
                                       ASSERT_EQ(ActiveChildren(rows), 2);
                                       const std::vector<std::string> v = shownValues(*five);
                                       // Stat i goes to row i % 2: indexes 0, 2 and 4 land in the
                                       // first row, 1 and 3 in the second.
                                       EXPECT_EQ(cellsOf(0), (std::vector<std::string>{v[0], v[2], v[4]}));
                                       EXPECT_EQ(cellsOf(1), (std::vector<std::string>{v[1], v[3]}));

                                       // Durability: wear left over the value for an item, the value twice without.
                                       game::InventoryItemBase& helmet = catalogue->InstantiateItemView(kHelmet);
                                       // This field counts wear, not what is left: with a value of
                                       // 100 and 30 worn, the cell must read 100 - 30 = 70, hence
                                       // 70/100.
                                       helmet.CurrentDurability = 30;
                                       // Shows the helmet's stats anew for each call and returns
                                       // the first text with a slash, the mark of the durability
                                       // cell. Without such a cell the result is empty and matches
                                       // neither expected text.
                                       const auto durability = [&](const game::InventoryItemBase* item) {
                                           stats->Show(*catalogue->TryGetItemConfig(kHelmet), item);
                                           for (int r = 0; r < rows.ChildCount(); ++r)
                                               for (const std::string& t : cellsOf(r))
                                                   if (t.find('/') != std::string::npos) return t;
                                           return std::string();
                                       };
                                       EXPECT_EQ(durability(&helmet), "70/100");
                                       EXPECT_EQ(durability(nullptr), "100/100");

                                       // Rarity: glow 50 on #FF8000 is the colour at opacity 50 * 255 / 100 = 127.
                                       game::ItemRarityConfig orange{"orange", "Rarity/Legendary", "#FF8000", "Red", 4, 50};
                                       // The rarity is handed over by pointer to a local, which
                                       // lives until the callback ends.
                                       big->Show(*five, game::RarityInfo{&orange, nullptr}, {});
                                       const platform::Color colour = big->rarityColor->GetColor();
                                       const platform::Color glow = big->glow->GetColor();
                                       EXPECT_NEAR(colour.r, 1, 1e-4);
                                       // The middle pair of #FF8000 is hexadecimal 80, which is
                                       // 128 of 255.
                                       EXPECT_NEAR(colour.g, 128 / 255.0f, 1e-4);
                                       EXPECT_NEAR(colour.b, 0, 1e-4);
                                       EXPECT_NEAR(glow.g, colour.g, 1e-4);
                                       // 50 * 255 / 100 is 127.5, and whole-number division drops
                                       // the half. The tolerance of 1e-4 is far below one step of
                                       // 1/255, so 128 would fail.
                                       EXPECT_NEAR(glow.a, 127 / 255.0f, 1e-4);
                                       EXPECT_TRUE(big->glow->GetGameObject().ActiveSelf());
                                       // A colour that does not parse tints nothing and is logged.
                                       game::ItemRarityConfig broken{"broken", "Rarity/Common", "orange-ish", "Grey", 0, 50};
                                       big->Show(*five, game::RarityInfo{&broken, nullptr}, {});
                                       // Compares with the orange of the previous Show, so the
                                       // valid rarity has to be shown first; a tint applied by
                                       // mistake would change this green value.
                                       EXPECT_NEAR(big->rarityColor->GetColor().g, 128 / 255.0f, 1e-4) << "unchanged";
                                       bool logged = false;
                                       for (const auto& entry : log.Errors())
                                           logged = logged || entry.message.find("broken") != std::string::npos;
                                       EXPECT_TRUE(logged) << "the bad colour is logged with its rarity";
                                       // No rarity: the three images hide, logged.
                                       big->Show(*five, std::nullopt, {});
                                       // The glow was active after the orange rarity, so finding
                                       // it inactive is the effect of this call.
                                       EXPECT_FALSE(big->glow->GetGameObject().ActiveSelf());
                                       big->Close();
                                   }),
              0);
    // The callback returns early until home and all four objects are there; without this check a
    // run that never got so far would pass.
    EXPECT_TRUE(checked);
    int unexpected = 0;
    // The bad colour and the missing rarity are provoked above and logged as errors on purpose, so
    // those two messages are let through and any other fails the test.
    for (const auto& entry : log.Errors())
        if (entry.message.find("broken") == std::string::npos && entry.message.find("has no rarity") == std::string::npos)
            ++unexpected, ADD_FAILURE() << "error logged: " << entry.message;
    EXPECT_EQ(unexpected, 0);
}

}  // namespace
