#pragma once
// The shipped world map with its gathering from afar: the map booted as the
// game opens it, the gathering's controllers and models found in the scene,
// taps on a site as the location cards send them, and a recorder of the
// gathering's bus events.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerCurrencyController.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/loot/mail/MailController.h"
#include "game/map/autogather/AutoGatherAllItemsController.h"
#include "game/map/autogather/AutoGatherController.h"
#include "game/map/autogather/AutoGatherEvents.h"
#include "game/map/world/MapController.h"
#include "platform/engine/ObjectApi.h"
#include "tests/game/BootedGame.h"

namespace gametest {

// One line per gathering event: "Used OldMill", "Received OldMill 2/3",
// "Unchecked OldMill wood", "Checked OldMill wood".
class AutoGatherEvents : public platform::Object {
    HF_TYPE_BODY(AutoGatherEvents)
public:
    void Watch(framework::EventManager& bus) {
        bus.Subscribe<game::AutoGatherUsedEvent>(this, &AutoGatherEvents::OnUsed);
        bus.Subscribe<game::AutoGatherResourceReceived>(this, &AutoGatherEvents::OnReceived);
        bus.Subscribe<game::AutoGatherResourceCheckedEvent>(this, &AutoGatherEvents::OnChecked);
        bus.Subscribe<game::AutoGatherResourceUncheckedEvent>(this, &AutoGatherEvents::OnUnchecked);
    }
    void OnUsed(const game::AutoGatherUsedEvent& e) { lines.push_back("Used " + e.Location); }
    void OnReceived(const game::AutoGatherResourceReceived& e) {
        lines.push_back("Received " + e.Location + " " + std::to_string(e.UncheckedCount) + "/" +
                        std::to_string(e.CheckedCount));
    }
    void OnChecked(const game::AutoGatherResourceCheckedEvent& e) {
        lines.push_back("Checked " + e.Location + " " + e.ItemName);
    }
    void OnUnchecked(const game::AutoGatherResourceUncheckedEvent& e) {
        lines.push_back("Unchecked " + e.Location + " " + e.ItemName);
    }
    std::vector<std::string> lines;
};
HF_TYPE(AutoGatherEvents, "Tests.Game.Map.AutoGatherEvents", HF_BASES(platform::Object))

inline game::GameManager& Manager() { return *game::GameManager::Instance(); }

// The shipped map's gathering, over a run of the game on a data folder.
class AutoGatherMap {
public:
    explicit AutoGatherMap(const std::filesystem::path& data) : game_(data) {
        if (!game_.StartUp(true)) return;
        Manager().Bus()->Publish(game::SceneLoadRequest("Locations"));
        opened_ = game_.Engine().RunUntil(
            [] {
                auto* hub = platform::FindObjectOfType<game::MapController>();
                return hub && hub->IsStarted() && platform::FindObjectOfType<game::AutoGatherController>();
            },
            150);
        game_.Engine().StepFrames(3);
        if (!opened_) return;
        controller = platform::FindObjectOfType<game::AutoGatherController>();
        allItems = platform::FindObjectOfType<game::AutoGatherAllItemsController>();
        model = platform::FindObjectOfType<game::AutoGatherModel>();
        map = platform::FindObjectOfType<game::MapController>();
        mail = platform::FindObjectOfType<game::MailController>();
        events.Watch(*Manager().Bus());
    }

    bool Opened() const { return opened_ && controller && allItems && model && map && mail; }
    BootedGame& Game() { return game_; }
    void Step(int frames = 1) { game_.Engine().StepFrames(frames); }

    // A tap on the site's card (the map prices the way and raises LocationClicked).
    void Tap(const std::string& site) {
        game::LocationEntity* location = map->FindLocation(site);
        ASSERT_NE(location, nullptr) << site;
        map->SelectLocation(*location);
    }

    static std::int32_t Provisions() { return Manager().Currency().Provisions(); }
    static void SetProvisions(std::int32_t value) { Manager().Currency().SetProvisions(value); }
    static std::int32_t Level() { return Manager().Experience().Level(); }
    static void SetLevel(std::int32_t level) { Manager().Experience().SetLevel(level, false); }
    // Every point of experience earned so far, over the levels reached.
    static std::int64_t TotalExperience() {
        std::int64_t total = Manager().Experience().Experience();
        for (std::int32_t level = 1; level < Level(); ++level)
            total += game::GameManagerExperienceController::Threshold(level);
        return total;
    }
    // The mail's counts by item id.
    std::map<std::int32_t, std::int64_t> Mail() const {
        std::map<std::int32_t, std::int64_t> counts;
        for (const auto& entity : mail->GetEntities()) counts[entity->Record().Id()] += entity->Record().Count();
        return counts;
    }

    game::AutoGatherController* controller = nullptr;
    game::AutoGatherAllItemsController* allItems = nullptr;
    game::AutoGatherModel* model = nullptr;
    game::MapController* map = nullptr;
    game::MailController* mail = nullptr;
    AutoGatherEvents events;

private:
    BootedGame game_;
    bool opened_ = false;
};

}  // namespace gametest
