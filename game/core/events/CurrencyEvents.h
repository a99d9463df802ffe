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
    std::int64_t BalanceBefore() const override { return Balance; }

private:
    std::string CurrencyName;
    std::int64_t Balance;
    std::int64_t Value;
    std::string SourceTag;
    CurrencyChangeType FlowType;
};
HF_RECORD(CurrencyChangedEvent, CurrencyName, Balance, Value, SourceTag, FlowType)
HF_TYPE(CurrencyChangedEvent, "Survival.Analytics.CurrencyChangedEvent", HF_BASES(ICurrencyChangeEvent),
        .module = "Game", .stableName = "Currency Changed")

// A change of the reanimator (drone) count, published before the new count is
// stored: the count before, new minus old, the kind of change (None for no
// change, Earned when positive, Spent when negative) and the source. As a
// currency change for the analytics it is "Drone" with the size of the change
// and the count before as its balance. The analytics read the members by name.
struct PlayerDronesEvent : ICurrencyChangeEvent {
    HF_EVENT_BODY(PlayerDronesEvent)
    PlayerDronesEvent(std::int32_t balance, std::int32_t value, std::string source)
        : Balance(balance), Value(value), Kind(KindOf(value)), source_(std::move(source)) {}
    static CurrencyChangeType KindOf(std::int32_t value) {
        return value == 0 ? CurrencyChangeType::None : value > 0 ? CurrencyChangeType::Earned : CurrencyChangeType::Spent;
    }
    bool Ignore() const override { return false; }
    std::string Name() const override { return "Drone"; }
    std::int64_t Change() const override { return Value < 0 ? -static_cast<std::int64_t>(Value) : Value; }
    CurrencyChangeType ChangeType() const override { return Kind; }
    const std::string& Source() const override { return source_; }
    std::int64_t Total() const override { return Balance; }
    std::int64_t BalanceBefore() const override { return Balance; }

    std::int32_t Balance;
    std::int32_t Value;
    CurrencyChangeType Kind;

private:
    HF_RECORD_FRIEND(PlayerDronesEvent)
    std::string source_;
};
// The source is a field named "Source" (the analytics' name) beside the interface's Source().
constexpr auto HfRecordDescribe(::platform::RecordTag<PlayerDronesEvent>) noexcept {
    return ::platform::detail::MakeRecord(::platform::RecordTag<PlayerDronesEvent>{}, "PlayerDronesEvent",
                                          ::platform::detail::MakeRecordField("Balance", &PlayerDronesEvent::Balance),
                                          ::platform::detail::MakeRecordField("Value", &PlayerDronesEvent::Value),
                                          ::platform::detail::MakeRecordField("Kind", &PlayerDronesEvent::Kind),
                                          ::platform::detail::MakeRecordField("Source", &PlayerDronesEvent::source_));
}
HF_TYPE(PlayerDronesEvent, "Survival.Analytics.PlayerDronesEvent", HF_BASES(ICurrencyChangeEvent), .module = "Game")

} // namespace game
