// Signals by name: order, duplicates, removal, listeners that are gone, no
// registry at all, and the level change's signal.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/NamedEventRegistry.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/items/PlayerItemsFixture.h"

namespace coretest {
namespace {

// The fixture's game manager carries the registry, as the shipped one does.
class NamedEventRegistryTest : public playertest::PlayerItemsFixture {
protected:
    // A listener needs no component of its own: the registry ties an entry to the object, and that
    // object is what removal and the check for dead listeners go by.
    platform::GameObject& Listener(const std::string& name) { return platform::GameObject::Create(name); }
    std::vector<std::string> calls;
};

TEST_F(NamedEventRegistryTest, ListenersAreCalledInOrderOncePerEntry) {
    platform::GameObject& window = Listener("Window");
    platform::GameObject& panel = Listener("Panel");
    game::NamedEventRegistry::TriggerEvent("PlayerDamageTaken");  // no listener: nothing
    game::NamedEventRegistry::StartListening("PlayerDamageTaken", window, [&] { calls.push_back("window"); });
    game::NamedEventRegistry::StartListening("PlayerDamageTaken", panel, [&] { calls.push_back("panel"); });
    // The same object may listen twice to one signal. The entries are not merged, and this one
    // keeps its place after the panel's.
    game::NamedEventRegistry::StartListening("PlayerDamageTaken", window, [&] { calls.push_back("window again"); });
    game::NamedEventRegistry::TriggerEvent("PlayerDamageTaken");
    EXPECT_EQ(calls, (std::vector<std::string>{"window", "panel", "window again"}));

    calls.clear();
    // Window holds the first and third entries, and the call takes away the third, the newest. An
    // object that listened twice must therefore stop twice. The unknown name on the next line is
    // simply ignored.
    game::NamedEventRegistry::StopListening("PlayerDamageTaken", window);
    game::NamedEventRegistry::StopListening("Unknown", window);
    game::NamedEventRegistry::TriggerEvent("PlayerDamageTaken");
    EXPECT_EQ(calls, (std::vector<std::string>{"window", "panel"})) << "one removal leaves one entry";

    calls.clear();
    // The panel goes without having stopped listening, so its entry has to be passed over when the
    // signal is triggered.
    platform::DestroyImmediate(panel);
    game::NamedEventRegistry::TriggerEvent("PlayerDamageTaken");
    EXPECT_EQ(calls, (std::vector<std::string>{"window"})) << "a listener that is gone is not called";
}

TEST_F(NamedEventRegistryTest, WithoutARegistryNothingHappensButAnError) {
    // Only the component goes. The game manager itself stays, so the lookup fails for want of a
    // registry and not of its owner.
    platform::DestroyImmediate(*gameManager->GetComponent<game::NamedEventRegistry>());
    ExpectError("[NamedEventRegistry] There needs to be one active NamedEventRegistry script");
    platform::GameObject& window = Listener("Window");
    game::NamedEventRegistry::StartListening("SetBlueprint", window, [&] { calls.push_back("window"); });
    game::NamedEventRegistry::TriggerEvent("SetBlueprint");
    EXPECT_TRUE(calls.empty());
    const auto entries = log.Entries();
    // Two calls were made without a registry, hence at least two errors. The lower bound leaves
    // room for a call that logs more than once, and the prefix keeps errors from elsewhere out of
    // the count.
    EXPECT_GE(std::count_if(entries.begin(), entries.end(),
                            [](const auto& e) {
                                return e.level == platform::LogLevel::Error &&
                                       e.message.find("[NamedEventRegistry]") != std::string::npos;
                            }),
              2);
}

TEST_F(NamedEventRegistryTest, ALevelChangeSignalsTheUnlearnedBlueprints) {
    platform::GameObject& bar = Listener("BlueprintBadge");
    game::NamedEventRegistry::StartListening("ChangeCountBlueprintsNotLearning", bar, [&] { calls.push_back("bar"); });
    // The new level is taken relative to the current one, so the test does not depend on where the
    // fixture starts. Nothing here triggers the signal by name: the level change has to do it,
    // exactly once.
    gameManager->Experience().SetLevel(gameManager->Experience().Level() + 1, true);
    EXPECT_EQ(calls, std::vector<std::string>{"bar"});
}

} // namespace
} // namespace coretest
