#pragma once
// The bus announcements of gold and reanimator changes, with the source that
// caused them, for the analytics and the offers.
#include <cstdint>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "game/core/events/ConditionEvents.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

// A change of a named currency: the balance before it and new minus old. The
// analytics read the members by name through the field list; Value keeps its
// spelling. The accessors are those of the accrual record.
class CurrencyChangedEvent final : public ICurrencyChangeEvent {
    HF_EVENT_BODY(CurrencyChangedEvent)
    HF_RECORD_FRIEND(CurrencyChangedEvent)
public:
    CurrencyChangedEvent(std::string currencyName, std::int64_t balance, std::int64_t value, std::string source,
                         CurrencyChangeType changeType)
        : CurrencyName(std::move(currencyName)), Balance(balance), Value(value), SourceTag(std::move(source)),
          FlowType(changeType) {}
    std::int64_t Before() const { return Balance; }
    bool Ignore() const override { return false; }
    bool IsIgnore() const { return false; }
    std::string Name() const override { return CurrencyName; }
    std::int64_t Change() const override { return Value; }
    // The size of the change, whatever its direction.
    std::int64_t DeltaValue() const { return Value < 0 ? -Value : Value; }
    // The balance before the change.
    std::int64_t CurrentValue() const { return Balance; }
    CurrencyChangeType ChangeType() const override { return FlowType; }
    const std::string& Source() const override { return SourceTag; }
    std::int64_t Total() const override { return Balance + Value; }

private:
    std::string CurrencyName;
    std::int64_t Balance;
    std::int64_t Value;
    std::string SourceTag;
    CurrencyChangeType FlowType;
};
HF_RECORD(CurrencyChangedEvent, CurrencyName, Balance, Value, SourceTag, FlowType)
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
