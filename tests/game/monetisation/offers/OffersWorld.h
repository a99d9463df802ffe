#pragma once
// Fixtures of the offers' tests: a framework core with the real saved-data
// machinery and one kept object carrying the offers model and controller over
// tables the test gives. Both clocks are the test's (the device's local clock
// and the trusted clock advance together), and so is the store's connection.
// A recorder hears the controller's events; with `display` set it plays the
// placements: every offer shown or re-shown is displayed at its first
// placement (or its first repush placement), as a placement view reports it.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/events/EventManager.h"
#include "game/core/GameControllersHost.h"
#include "game/core/events/ConditionEvents.h"
#include "game/monetisation/offers/OfferRecords.h"
#include "game/monetisation/offers/OffersController.h"
#include "game/monetisation/offers/OffersModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/Log.h"
#include "tests/game/GameWorld.h"

namespace offerstest {

using game::OfferPlacementId;
using platform::DateTime;
using platform::TimeSpan;

inline game::ConditionsConfig Condition(std::string id, std::string param, std::string comparer, game::ConditionType type,
                                        bool triggering = true) {
    return game::ConditionsConfig{std::move(id), std::move(param), std::move(comparer), type, triggering};
}

inline game::OffersConfig Offer(std::int32_t id, std::optional<std::string> conditions, std::optional<std::string> placements = "5",
                                std::int32_t lifetime = 3600, std::int32_t cooldown = 600) {
    game::OffersConfig row;
    row.IsOn = true;
    row.OfferId = id;
    row.Conditions = std::move(conditions);
    row.PlacementId = std::move(placements);
    row.RewardId = 100 + id;
    row.Lifetime = lifetime;
    row.Cooldown = cooldown;
    return row;
}

struct OfferTables {
    std::vector<game::ConditionsConfig> conditions;
    std::vector<game::OffersConfig> offers;
    std::vector<game::PlacementsConfig> placements{{5, "Overlay_Single_Placement", 1, "_Single"},
                                                   {7, "HUDPlacement", 5, "_Icon"}};
    std::vector<game::OfferGroupConfig> groups;
};

class OffersWorld : public gametest::CoreWorld {
protected:
    // The kept object woken with the tables (and the saved data) and initialised in the next frame.
    void StartOffers(OfferTables rows) {
        auto& go = platform::GameObject::Create("Shop");
        go.SetActive(false);
        model = &go.AddComponent<game::OffersModel>();
        go.AddComponent<game::GameControllersHost>();
        controller = &go.AddComponent<game::OffersController>();
        model->InjectBalance(std::move(rows.conditions));
        model->InjectBalance(std::move(rows.offers));
        model->InjectBalance(std::move(rows.placements));
        model->InjectBalance(std::move(rows.groups));
        model->SetLocalClock([this] { return now; });
        model->SetTrustedClock([this] { return now; });
        controller->SetConnectedCheck([this] { return connected; });
        go.SetActive(true);
        Step();
        shop = &go;
        connections.clear();
        connections.push_back(controller->OfferShown.Connect([this](game::OfferEntity& offer) {
            heard.push_back("shown " + std::to_string(offer.OfferId()));
            if (display && !offer.PlacementIds().empty())
                controller->MarkShownAtPlacement(offer.OfferId(), static_cast<std::int32_t>(offer.PlacementIds().front()));
        }));
        connections.push_back(controller->OfferRepushed.Connect([this](game::OfferEntity& offer) {
            heard.push_back("repushed " + std::to_string(offer.OfferId()));
            if (display && !offer.RepushPlacementIds().empty())
                controller->MarkShownAtPlacement(offer.OfferId(),
                                                 static_cast<std::int32_t>(offer.RepushPlacementIds().front()));
        }));
        connections.push_back(controller->OfferDeactivated.Connect(
            [this](std::int32_t id) { heard.push_back("ended " + std::to_string(id)); }));
        connections.push_back(controller->OfferPurchased.Connect(
            [this](std::int32_t id) { heard.push_back("bought " + std::to_string(id)); }));
    }

    // Destroys the object (the model saves) and starts a new one over the same saved data.
    void Restart(OfferTables rows) {
        connections.clear();
        platform::Destroy(*shop);
        Step();
        StartOffers(std::move(rows));
    }

    template <class Event, class... Args>
    void Publish(Args&&... args) {
        Bus().Publish(Event(std::forward<Args>(args)...));
    }

    game::OfferEntity& Entity(std::int32_t id) { return *model->FindOffer(id); }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    void Advance(TimeSpan span) { now = now + span; }

    DateTime now = DateTime(2026, 3, 1, 10, 0, 0, platform::DateTimeKind::Unspecified);
    bool connected = true;
    bool display = true;
    std::vector<std::string> heard;
    std::vector<platform::Connection> connections;
    platform::GameObject* shop = nullptr;
    game::OffersModel* model = nullptr;
    game::OffersController* controller = nullptr;
};

} // namespace offerstest
