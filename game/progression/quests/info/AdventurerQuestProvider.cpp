#include "game/progression/quests/info/AdventurerQuestProvider.h"

#include <algorithm>

#include "game/progression/quests/slots/Quest.h"
#include "game/progression/traders/AdventurerController.h"

namespace game {

platform::TimeSpan AdventurerQuestProvider::GiverTimeLeft(const AdventurerController& giver) {
    // A quest that has run out, or one never started (its end reads as always
    // past), shows no time left rather than a countdown below zero.
    return platform::TimeSpan(std::max<std::int64_t>(giver.GetTimeLeft(), 0));
}

const IQuestsProvider::QuestList& AdventurerQuestProvider::GetQuests() {
    list_.clear();
    infos_.clear();
    if (const Quest* quest = Quest::Instance()) infos_ = AdventurerQuestInfo::FromSlots(*quest);
    // The first listed quest is the one the scene's adventurer is timing: his
    // clock counts, whatever the slot itself stored.
    if (const AdventurerController* giver = AdventurerController::Instance(); giver && !infos_.empty()) {
        infos_.front()->SetHasLifetime(true);
        infos_.front()->SetTimeLeft(GiverTimeLeft(*giver));
    }
    for (const auto& info : infos_) list_.push_back(info.get());
    return list_;
}

}  // namespace game
