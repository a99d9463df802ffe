// Items placed in a mechanism survive a kill: the radio mast half filled
// from the bag (4 of 10 wood, 2 of 5 nails), a save point, SIGKILL; the game
// starts again on the same data folder and the mast's window shows what it held.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "framework/events/EventManager.h"
#include "game/core/events/SaveEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/items/InventoryManager.h"
#include "game/locations/objects/CraftObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Text.h"
#include "screens/inventory/mechanisms/MechanismCollection.h"
#include "screens/inventory/slots/ItemCollectionSlotUI.h"
#include "tests/app/RunOptions.h"
#include "tests/game/KilledChild.h"
#include "tests/platform/prefs/TemporaryFolder.h"

namespace {

using game::inventory::MechanismCollection;

constexpr std::uint32_t kWood = 21;
constexpr std::uint32_t kNails = 26;

// The frame count bounds a run that never gets to its last step, so the test ends with a failure
// instead of hanging.
hollowfield::AppOptions Options(int frames) {
    hollowfield::AppOptions options = apptest::StartOptions();
    options.frames = frames;
    return options;
}

// Only frames with the home scene active are counted, since the scene check comes first; the
// answer is true from the 20th on. The caller keeps the counter, one for each run.
bool AtHome(int& frame) { return platform::SceneManager::GetActiveScene().name == "HomeLocation" && ++frame >= 20; }

// A window found here may still be hidden, so a caller that needs it open has to ask IsVisible as
// well.
MechanismCollection* Window() {
    platform::GameObject* window = platform::GameObject::Find("MechanismWindow");
    return window ? window->GetComponent<MechanismCollection>() : nullptr;
}

// Walks the slots until SlotView gives null. Slots whose amount text is inactive are left out, so
// an index in the result need not be the slot's number.
std::vector<std::string> SlotTexts(MechanismCollection& window) {
    std::vector<std::string> texts;
    for (std::uint32_t slot = 0; window.SlotView(slot); ++slot)
        if (const platform::Text* text = window.SlotView(slot)->amountText.Get(); text->GetGameObject().ActiveSelf())
            texts.push_back(text->text);
    return texts;
}

// Runs in the child process and never returns: it ends by the kill or by one of the _exit codes, 3
// for a run that ended early, 4 for no open window, 5 for wrong amounts.
[[noreturn]] void HalfFillUntilKilled(const std::filesystem::path& data, int reportFd) {
    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    int step = 0;
    hollowfield::RunGame(Options(2000), data, [&] {
        if (!AtHome(frame)) return;
        // The first call at home opens the mast and leaves step at 1. The next two calls only
        // raise it to 2 and 3, giving the window time to open, and the fourth goes on.
        if (step++ == 0) {
            // With 4 of the 10 wood the mast stays unfinished, so there is a partial filling to
            // save.
            game::InventoryManager::Current()->AddItem(kWood, "Test", 4);
            game::InventoryManager::Current()->AddItem(kNails, "Test", 2);
            platform::GameObject::Find("RadioMast")->GetComponent<game::CraftObject>()->Interact();
            return;
        }
        if (step < 4) return;
        MechanismCollection* window = Window();
        if (!window || !window->IsVisible()) _exit(4);
        window->fillFromInventoryButton.Get()->onClick.Invoke();
        // The start chest's 20 nails count with the 2 placed.
        if (SlotTexts(*window) != std::vector<std::string>{"4/10", "22/5"}) _exit(5);
        // The window is still open: the save point writes the items it holds for the mast.
        game::GameManager::Instance()->Bus()->Publish(game::SaveRequestedEvent());
        // The report must follow the save request, as the parent kills on it. Waiting inside the
        // frame callback also keeps the game from quitting normally, so a save on quit cannot
        // stand in for the save point.
        gametest::ReportAndAwaitKill(reportFd, 'R');
    });
    _exit(3);
}

// The folder outlives both runs: the killed child writes to it and the second game, in this
// process, starts from it.
TEST(MechanismKill, ItemsPlacedInAMechanismAreThereAfterAKill) {
    platform::testing::TemporaryFolder data;
    const gametest::KilledChild child = gametest::RunChildAndKill([&](int fd) { HalfFillUntilKilled(data.Path(), fd); });
    ASSERT_EQ(child.report, 'R');
    ASSERT_TRUE(child.killed);

    platform::MemoryLogSink log;
    platform::ScopedLogSink capture(log, true);
    int frame = 0;
    int step = 0;
    std::vector<std::string> texts;
    // A value the bag should not give, so a run that never reads the bag fails the check for 0.
    std::uint32_t woodInBag = 99;
    EXPECT_EQ(hollowfield::RunGame(Options(1000), data.Path(),
                                   [&] {
                                       // Once the texts are read, later frames do nothing while
                                       // the quit takes effect.
                                       if (!AtHome(frame) || !texts.empty()) return;
                                       if (step++ == 0) {
                                           platform::GameObject::Find("RadioMast")
                                               ->GetComponent<game::CraftObject>()
                                               ->Interact();
                                           return;
                                       }
                                       // Same pacing as in the child, but the fill button is not
                                       // pressed here: the amounts shown have to come from the
                                       // saved data.
                                       if (step < 4) return;
                                       if (MechanismCollection* window = Window()) texts = SlotTexts(*window);
                                       woodInBag = game::InventoryManager::Current()->GetItemCount(kWood, false);
                                       hollowfield::RequestGameQuit();
                                   }),
              0);
    EXPECT_EQ(texts, (std::vector<std::string>{"4/10", "22/5"}));
    // The window's amounts alone would not show wood that was both kept in the mast and given back
    // to the bag.
    EXPECT_EQ(woodInBag, 0u) << "the wood is in the mast, not back in the bag";
    for (const auto& entry : log.Errors()) ADD_FAILURE() << "error logged: " << entry.message;
}

}  // namespace
