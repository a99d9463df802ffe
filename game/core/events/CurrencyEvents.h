#pragma once
// The bus announcements of gold and reanimator changes, with the source that
// caused them, for the analytics and the offers.
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/ConditionEvents.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A change of a named currency: the balance before it and new minus old.
class CurrencyChangedEvent final : public ICurrencyChangeEvent {
    HF_EVENT_BODY(CurrencyChangedEvent)
public:
    CurrencyChangedEvent(std::string currency, std::int64_t before, std::int64_t change, std::string source,
                         CurrencyChangeType type)
        : currency_(std::move(currency)), before_(before), change_(change), source_(std::move(source)), type_(type) {}
    std::int64_t Before() const { return before_; }
    bool Ignore() const override { return false; }
    std::string Name() const override { return currency_; }
    std::int64_t Change() const override { return change_; }
    CurrencyChangeType ChangeType() const override { return type_; }
    const std::string& Source() const override { return source_; }
    std::int64_t Total() const override { return before_ + change_; }

private:
    std::string currency_;
    std::int64_t before_;
    std::int64_t change_;
    std::string source_;
    CurrencyChangeType type_;
};
HF_TYPE(CurrencyChangedEvent, "Survival.Analytics.CurrencyChangedEvent", HF_BASES(ICurrencyChangeEvent),
        .module = "Game")

// A change of the reanimator (drone) count.
struct DronesChangedEvent : framework::IEvent {
    HF_EVENT_BODY(DronesChangedEvent)
    DronesChangedEvent(std::int32_t before, std::int32_t change, std::string source)
        : Before(before), Change(change), Source(std::move(source)) {}
    std::int32_t Before;
    std::int32_t Change;
    std::string Source;
};
HF_TYPE(DronesChangedEvent, "Survival.Analytics.DronesChangedEvent", HF_BASES(framework::IEvent), .module = "Game")

} // namespace game
