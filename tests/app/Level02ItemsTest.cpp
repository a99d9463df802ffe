// The forest's item pieces run headless from the shipped content: the supply
// locker starts filled by its populator, the locked chest refuses a player
// without its key card (naming it) and opens for one who has it, the item
// description shows its tabs, and a scripted sort of the bag survives a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameRun.h"
#include "game/crafting/description/ItemDescriptionController.h"
#include "game/items/InventoryItemBase.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemController.h"
#include "game/items/ItemWorld.h"
#include "game/items/collections/ICollectionItem.h"
#include "game/items/collections/ItemCollectionBase.h"
#include "game/items/triggers/AdvancedTrigger.h"
#include "game/loot/BoxTrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/description/EffectDescriptorView.h"
#include "screens/inventory/description/ItemDescriptorStatsAndEffectsUIController.h"
#include "screens/inventory/description/ItemDescriptorWhereFindUIController.h"
#include "screens/inventory/description/StatsBigDescriptorView.h"
#include "screens/inventory/description/WhereToFindView.h"
#include "tests/app/RunOptions.h"
#include "tests/platform/prefs/TemporaryFolder.h"
#include "tests/SourcePaths.h"

namespace {

// Runs the whole game without a window and inspects it from the callback passed to RunGame. The
// helpers look up live scene objects by name and flatten their contents into plain vectors that
// can be compared after the game has stopped. Assertions on live objects therefore sit in the
// callbacks, while results copied into locals are checked once RunGame has returned. The callbacks
// act on counted forest frames or on flags, so that one step can take effect before the next. The
// last test runs the game twice on one data folder, which carries the bag from the first run to
// the second.
constexpr std::uint32_t kWood = 21, kBandage = 16, kBeans = 5, kKeycard = 37, kHelmet = 41;

bool InForest() { return platform::SceneManager::GetActiveScene().name == "Level02"; }

// Returns the first match, so it suits object names that occur once per component type, and null
// when there is none. Callers test the pointer before using it.
template <class T>
T* FindNamed(const std::string& objectName) {
    for (T* found : platform::FindObjectsOfType<T>(true))
        if (found->GetGameObject().Name() == objectName) return found;
    return nullptr;
}

// Looks at the box's own uniqueName field, not at the name of its game object as FindNamed does.
game::BoxTrigger* Box(const std::string& uniqueName) {
    for (game::BoxTrigger* box : platform::FindObjectsOfType<game::BoxTrigger>(true))
        if (box->uniqueName == uniqueName) return box;
    return nullptr;
}

using Cells = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
// An empty cell is written as {0, 0} instead of being skipped, so positions in the result match
// positions in the box and a gap would show up in a comparison.
Cells CellsOf(const game::BoxTrigger& box) {
    Cells cells;
    for (const auto& cell : box.Items()) cells.emplace_back(cell ? cell->ID() : 0, cell ? cell->CurrentStackSize() : 0);
    return cells;
}

// A missing container gives -1, which no expected count can equal, so it is told apart from a
// container whose rows are all inactive, which gives 0. Inactive children are left out of the
// count.
int ActiveChildren(platform::RectTransform* rect) {
    if (!rect) return -1;
    const platform::Transform& t = rect->GetTransform();
    int active = 0;
    for (int i = 0; i < t.ChildCount(); ++i) active += t.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
    return active;
}

TEST(Level02Items, TheLockerIsFilledAndTheChestAsksForItsKeyCard) {
    // The sink is declared before the scoped capture, so it is destroyed after it and outlives the
    // period in which messages are sent to it.
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 40;

    std::optional<Cells> locker;
    // Unset means the step was not reached, which differs from a step that ran and gave false. The
    // same values also drive the sequence inside the callback.
    std::optional<bool> refused, opened;
    std::vector<std::string> missingParameters;
    int frame = 0;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  // The counter goes up only in frames where the forest is active, because the
                  // first condition short-circuits. Work starts on the tenth such frame and stops
                  // once the second use has a result.
                  if (!InForest() || ++frame < 10 || opened) return;
                  // The locker is copied on the first frame it is found, and later frames leave
                  // that copy alone.
                  if (game::BoxTrigger* box = Box("SupplyLocker_1"); box && !locker) locker = CellsOf(*box);
                  auto* chest = FindNamed<game::AdvancedTrigger>("LockedChest");
                  game::InventoryManager* inventory = game::InventoryManager::Current();
                  // A missing chest or inventory just means trying again on the next frame, within
                  // the 40 frames the run is given.
                  if (!chest || !inventory) return;
                  chest->SetInRange(true);
                  // The two uses happen on separate frames. If both objects are there on frame 10,
                  // the chest is used without the card and the card is added; on frame 11 refused
                  // is set, so control falls through to the second use.
                  if (!refused) {
                      refused = !chest->Use();
                      // Read straight after the refused use, so that the parameters belong to this
                      // message and not to a later one.
                      missingParameters = game::ItemWorld::Current()->langDatabase.cannotUseMissing.lastParameters();
                      // A fatal assertion in the callback returns from the callback alone; the
                      // game goes on running and the failure is still reported at the end.
                      ASSERT_TRUE(inventory->AddItem(kKeycard, "Test", 1));
                      return;
                  }
                  opened = chest->Use();
              }),
              0);
    ASSERT_TRUE(locker.has_value());
    // The comparison covers order and split as well as totals: 60 wood has to lie as a cell of 50
    // followed by a cell of 10.
    EXPECT_EQ(*locker, (Cells{{kWood, 50}, {kWood, 10}, {kBandage, 3}, {kBeans, 4}}));
    EXPECT_EQ(refused, std::optional<bool>(true));
    // The chest's own name comes first and the missing item's name second, in the order the
    // message takes them.
    EXPECT_EQ(missingParameters, (std::vector<std::string>{"Locked chest", "Red Keycard"}));
    EXPECT_EQ(opened, std::optional<bool>(true)) << "with the key card and energy to spare the chest opens";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

TEST(Level02Items, TheDescriptionShowsStatsEffectsAndPlaces) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.frames = 30;

    // Set as the last statement of the callback, so it stays false both when the forest never
    // reaches its tenth frame and when a fatal assertion leaves the callback early.
    bool checked = false;
    int frame = 0;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  if (!InForest() || ++frame != 10) return;
                  auto description = platform::FindObjectsOfType<game::ItemDescriptionController>(true);
                  auto* stats = FindNamed<game::inventory::ItemDescriptorStatsAndEffectsUIController>("StatsAndEffects");
                  auto* places = FindNamed<game::inventory::ItemDescriptorWhereFindUIController>("WhereFind");
                  game::ItemController* catalogue = game::ItemController::Controller();
                  ASSERT_EQ(description.size(), 1u);
                  ASSERT_TRUE(stats && places && catalogue);
                  game::ItemDescriptionController& panel = *description.front();

                  // Beans: stats, two effect lines, the places they are found, and the stew they cook.
                  panel.Show(catalogue->GetItemConfig(kBeans));
                  EXPECT_EQ(panel.AvailableTabs(),
                            (std::vector<std::string>{"StatsAndEffects", "WhereFind", "HowUse"}));
                  // A missing container would give -1 here and fail too, so this also proves that
                  // the container is bound.
                  EXPECT_GT(ActiveChildren(stats->statsContainer.Get()), 0);
                  EXPECT_EQ(ActiveChildren(stats->effectsContainer.Get()), 2);
                  panel.ChooseTab("WhereFind");
                  EXPECT_FALSE(stats->IsActive()) << "the other tab hides";
                  EXPECT_EQ(ActiveChildren(places->container.Get()), 2) << "SilentFarm and DeadEndMotel";

                  // A worn helmet: its durability row reads wear left over the maximum.
                  game::InventoryItemBase& helmet = catalogue->InstantiateItemView(kHelmet);
                  // CurrentDurability counts the wear used up, not what is left: with 25 set and a
                  // maximum of 100, the row has to read 100 - 25 = 75, shown as "75/100".
                  helmet.CurrentDurability = 25;
                  panel.Show(helmet, &helmet);
                  std::vector<std::string> values;
                  const platform::Transform& rows = stats->statsContainer->GetTransform();
                  for (int i = 0; i < rows.ChildCount(); ++i)
                      if (auto* row = rows.GetChild(i)->GetGameObject().GetComponent<game::inventory::StatsBigDescriptorView>())
                          values.push_back(row->valueText->GetText());
                  EXPECT_NE(std::find(values.begin(), values.end(), "75/100"), values.end());
                  // Showing the catalogue's configuration instead of the worn instance has to
                  // bring the full "100/100" back, so the wear set above must not leak into the
                  // shared item data.
                  panel.Show(catalogue->GetItemConfig(kHelmet));
                  // Emptied so that the second search sees just the rows read after the second
                  // Show.
                  values.clear();
                  for (int i = 0; i < rows.ChildCount(); ++i)
                      if (auto* row = rows.GetChild(i)->GetGameObject().GetComponent<game::inventory::StatsBigDescriptorView>())
                          values.push_back(row->valueText->GetText());
                  EXPECT_NE(std::find(values.begin(), values.end(), "100/100"), values.end());
                  // No place drops a helmet, but the hero's own recipe makes it; nothing uses one.
                  EXPECT_EQ(panel.AvailableTabs(), (std::vector<std::string>{"StatsAndEffects", "WhereFind"}));

                  // A place without a picture shows without the location image.
                  std::vector<game::WhereToFindParameters> list(2);
                  list[0].label = "Somewhere";
                  list[1].label = "Elsewhere";
                  list[1].LocationIcon = "Description/Locations/OldMill";
                  // Feeds the places tab directly, without going through the panel, so that the
                  // two entries can differ in nothing but their label and picture. The list is a
                  // local that lives until the callback ends, past the Hide below.
                  places->OnShowWindow(&list);
                  const platform::Transform& placeRows = places->container->GetTransform();
                  // Counts all children, active or not, because the lines below take rows 0 and 1
                  // by index.
                  ASSERT_EQ(placeRows.ChildCount(), 2);
                  auto* first = placeRows.GetChild(0)->GetGameObject().GetComponent<game::inventory::WhereToFindView>();
                  auto* second = placeRows.GetChild(1)->GetGameObject().GetComponent<game::inventory::WhereToFindView>();
                  EXPECT_FALSE(first->locationImage->GetGameObject().ActiveSelf());
                  EXPECT_TRUE(second->locationImage->GetGameObject().ActiveSelf());
                  EXPECT_EQ(second->label->GetText(), "Elsewhere");
                  panel.Hide();
                  EXPECT_FALSE(places->IsActive());
                  checked = true;
              }),
              0);
    EXPECT_TRUE(checked);
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

using Layout = std::vector<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>>;
// Lists (slot, item id, amount) for the filled slots in slot order. Empty slots leave no entry,
// but the slot number still reveals the gap. A missing bag gives the same empty layout as an empty
// bag, so callers that care check for the bag first.
Layout BagLayout() {
    Layout layout;
    game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
    if (!bag) return layout;
    for (std::uint32_t i = 0; i < bag->CollectionSize(); ++i)
        if (const game::InventoryItemBase* item = bag->Item(i).item())
            layout.emplace_back(i, item->ID(), item->CurrentStackSize());
    return layout;
}

TEST(Level02Items, AScriptedSortOfTheBagComesBackAfterARestart) {
    platform::testing::TemporaryFolder data;
    hollowfield::AppOptions options = apptest::Level02Options();
    options.play = std::string(HF_TEST_DATA_DIR) + "/items/Level02SortBag.play";
    Layout atQuit;
    bool stocked = false;
    {
        platform::MemoryLogSink log;
        platform::ScopedLogSink capture(log, true);
        ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                      if (!InForest()) return;
                      game::ItemCollectionBase* bag = game::ItemCollectionBase::FindByName("Inventory");
                      game::ItemController* catalogue = game::ItemController::Controller();
                      // Slot 7 is the highest one written below, so the bag needs at least 8 slots
                      // before it is stocked.
                      if (!stocked && bag && catalogue && bag->CollectionSize() >= 8) {
                          // Two part stacks of wood and beans in scattered slots.
                          for (auto [slot, id, stack] : {std::tuple{7u, kWood, 5u}, std::tuple{3u, kBeans, 3u},
                                                         std::tuple{5u, kWood, 7u}})
                              if (!bag->Item(slot).item()) {
                                  game::InventoryItemBase& item = catalogue->InstantiateItemView(id);
                                  item.CurrentStackSize(stack);
                                  bag->SetItem(slot, &item);
                              }
                          stocked = true;
                      }
                      // Replaced on each forest frame, so after the run it holds the layout of the
                      // last one, with the script's sort included.
                      atQuit = BagLayout();
                  }),
                  0);
        for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
    }
    ASSERT_TRUE(stocked);
    std::uint32_t woodStacks = 0;
    // The bag was stocked with wood stacks of 5 and 7. Seeing one stack afterwards means they were
    // joined; an empty layout would count 0 and fail as well.
    for (const auto& [slot, id, stack] : atQuit) woodStacks += id == kWood ? 1 : 0;
    EXPECT_EQ(woodStacks, 1u) << "the sort joined the wood";
    std::uint32_t firstEmpty = 0;
    // The slots must run 0, 1, 2 and so on. A layout using slots 0 and 2 would fail at its second
    // entry, where 1 is expected.
    for (const auto& [slot, id, stack] : atQuit) EXPECT_EQ(slot, firstEmpty++) << "sorted stacks fill the first slots";

    std::optional<Layout> restored;
    // Without the script nothing sorts the bag again, so a matching layout has to come from the
    // saved data. The frame count now ends the run instead.
    options.play.reset();
    options.frames = 10;
    ASSERT_EQ(hollowfield::RunGame(options, data.Path(), [&] {
                  // Takes the first forest frame on which the bag exists, so the saved items must
                  // already be in their slots by then.
                  if (InForest() && !restored && game::ItemCollectionBase::FindByName("Inventory")) restored = BagLayout();
              }),
              0);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(*restored, atQuit) << "slot for slot";
}

}  // namespace
