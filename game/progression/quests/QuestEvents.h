#pragma once
// The bus records of the story quests: a quest started, completed or was
// collected (QuestStatusEvent), and a quest's rewards were handed out (QuestRef).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "framework/events/IEvent.h"
#include "platform/runtime/TimeSpan.h"
#include "game/progression/quests/QuestData.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

enum class QuestEventStatus : std::int32_t { Started = 0, Completed = 1, Collected = 2 };

// A quest named by a text id or a numeric id, and its kind.
struct QuestIdentity {
    QuestIdentity(std::string textId, QuestType kind) : TextId(std::move(textId)), Kind(kind) {}
    QuestIdentity(std::int64_t id, QuestType kind) : NumericId(id), Kind(kind) {}
    std::string StringId() const { return TextId.empty() ? (NumericId ? std::to_string(*NumericId) : "") : TextId; }
    std::int64_t LongId() const { return NumericId.value_or(0); }
    bool IsValid() const { return (!TextId.empty() || NumericId.has_value()) && Kind != QuestType::Undefined; }

    std::string TextId;
    std::optional<std::int64_t> NumericId;
    QuestType Kind;
};

struct QuestStatusEvent : framework::IEvent, QuestIdentity {
    HF_EVENT_BODY(QuestStatusEvent)
    QuestStatusEvent(std::int64_t id, QuestType kind, QuestEventStatus status) : QuestIdentity(id, kind), Status(status) {}
    QuestStatusEvent(std::string id, QuestType kind, QuestEventStatus status)
        : QuestIdentity(std::move(id), kind), Status(status) {}
    static QuestStatusEvent Started(std::int64_t id, QuestType kind) { return {id, kind, QuestEventStatus::Started}; }
    static QuestStatusEvent Completed(std::int64_t id, QuestType kind) { return {id, kind, QuestEventStatus::Completed}; }
    static QuestStatusEvent Collected(std::int64_t id, QuestType kind) { return {id, kind, QuestEventStatus::Collected}; }
    QuestEventStatus Status;
};
HF_TYPE(QuestStatusEvent, "Survival.CoreLogic.Quests.QuestStatusEvent", HF_BASES(framework::IEvent), .module = "Game")

struct QuestRef : framework::IEvent, QuestIdentity {
    HF_EVENT_BODY(QuestRef)
    QuestRef(std::int64_t id, QuestType kind) : QuestIdentity(id, kind) {}
    QuestRef(std::string id, QuestType kind) : QuestIdentity(std::move(id), kind) {}
};
HF_TYPE(QuestRef, "Survival.CoreLogic.Quests.QuestRef", HF_BASES(framework::IEvent), .module = "Game")

// A quest with a time limit started (the NPC quest slots): its numeric id,
// its text id, its mentor and the time left; reminders are set from it.
struct QuestWithTimerStarted : framework::IEvent {
    HF_EVENT_BODY(QuestWithTimerStarted)
    QuestWithTimerStarted(std::int32_t id, std::string questId, MentorType mentor, platform::TimeSpan timeLeft)
        : Id(id), QuestId(std::move(questId)), Mentor(mentor), TimeLeft(timeLeft) {}
    std::int32_t Id;
    std::string QuestId;
    MentorType Mentor;
    platform::TimeSpan TimeLeft;
};
HF_TYPE(QuestWithTimerStarted, "Survival.CoreLogic.Quests.QuestWithTimerStarted", HF_BASES(framework::IEvent),
        .module = "Game")

// A quest with a time limit ended without being done (it ran out).
struct QuestWithTimerCompleted : framework::IEvent {
    HF_EVENT_BODY(QuestWithTimerCompleted)
    explicit QuestWithTimerCompleted(std::string questId) : QuestId(std::move(questId)) {}
    std::string QuestId;
};
HF_TYPE(QuestWithTimerCompleted, "Survival.CoreLogic.Quests.QuestWithTimerCompleted", HF_BASES(framework::IEvent),
        .module = "Game")

} // namespace game
