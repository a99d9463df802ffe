#pragma once
// Counts the offers shown since the game started and not ended since, and
// tells the bus each time the count changes (NewOffersCountEvent).

#include <cstdint>
#include <set>
#include <vector>

#include "framework/events/IEvent.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class OffersController;

struct NewOffersCountEvent : framework::IEvent {
    HF_EVENT_BODY(NewOffersCountEvent)
    NewOffersCountEvent() = default;
    explicit NewOffersCountEvent(int amount) : Amount(amount) {}
    int Amount = 0;
};
HF_TYPE(NewOffersCountEvent, "Survival.Offers.NewOffersCountEvent", HF_BASES(framework::IEvent), .module = "Game")

class NewOffersCounter : public platform::Behaviour {
    HF_TYPE_BODY(NewOffersCounter)
public:
    void Update() override;
    void OnDisable() override;

    const std::set<std::int32_t>& Offers() const { return offers_; }

private:
    void Change(std::int32_t offerId, bool shown);

    platform::WeakRef<OffersController> bound_;
    std::vector<platform::Connection> connections_;
    std::set<std::int32_t> offers_;
};
HF_TYPE(NewOffersCounter, "Survival.Offers.NewOffersCounter", HF_BASES(platform::Behaviour), .module = "Game")

}  // namespace game
