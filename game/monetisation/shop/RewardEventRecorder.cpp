/*
 * Listens for RewardEvent on the event bus, logs each one and keeps it in requests_ in order of
 * arrival.
 */
#include "game/monetisation/shop/RewardEventRecorder.h"

#include "framework/events/EventManager.h"
#include "platform/runtime/Log.h"

namespace game {

void RewardEventRecorder::Subscribe() {
    framework::ModellessSceneController::Subscribe();
    GetEventManager()->Subscribe<RewardEvent>(this, &RewardEventRecorder::OnReward);
}

void RewardEventRecorder::Unsubscribe() {
    // Must name the same object and method as Subscribe to remove that handler; it comes before
    // the base call, the reverse of Subscribe.
    GetEventManager()->Unsubscribe<RewardEvent>(this, &RewardEventRecorder::OnReward);
    framework::ModellessSceneController::Unsubscribe();
}

void RewardEventRecorder::OnReward(const RewardEvent& event) {
    platform::Log::Info("[Shop] Reward " + std::to_string(event.RewardId) + " x" + std::to_string(event.Amount) + " (" +
                        event.Source + ")");
    requests_.push_back(event);
}

} // namespace game
