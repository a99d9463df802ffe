#pragma once
// Counts what the user statistics count and publishes each change at once as a
// condition event for offers and quests: sessions (SessionOpenedEvent), the
// session's length (SessionClosedEvent), payments and the amount paid (the
// billing service's purchase-completed notification), revives
// (PlayerRestoredEvent) and the worth of what a selected blueprint still lacks
// (CraftItemSelectedEvent). A scene controller on the game core's object.
//
// Only purchases whose validity flag is set count: a receipt the store does not
// sign for is no money paid. A blueprint id that names no blueprint counts as
// none (nothing is published).

#include "framework/controllers/SceneController.h"
#include "game/core/statistics/UserStatisticsModel.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace services {
class BillingService;
struct PurchaseCompletedRecord;
} // namespace services

namespace game {

struct CraftItemSelectedEvent;
struct PlayerRestoredEvent;
struct SessionClosedEvent;
struct SessionOpenedEvent;

class UserStatisticsController final : public framework::SceneController<UserStatisticsModel> {
    HF_TYPE_BODY(UserStatisticsController)
public:
    static constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

    void Subscribe() override;
    void Unsubscribe() override;
    void Initialize() override;

    // The whole days from `registration` to `now` (Unix ms), toward zero.
    static std::int32_t DaysBetween(std::int64_t registration, std::int64_t now);

private:
    void OnSessionOpened(const SessionOpenedEvent& event);
    void OnSessionClosed(const SessionClosedEvent& event);
    void OnCraftItemSelected(const CraftItemSelectedEvent& event);
    void OnPlayerRestored(const PlayerRestoredEvent& event);
    void OnPurchaseCompleted(const services::PurchaseCompletedRecord& record);
    void PublishPayments();

    platform::WeakRef<services::BillingService> billing_;
};
HF_TYPE(UserStatisticsController, "Survival.Statistics.UserStatisticsController",
        HF_BASES(framework::SceneController<UserStatisticsModel>), .module = "Game")

} // namespace game
