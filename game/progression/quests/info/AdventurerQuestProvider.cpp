#include "game/progression/quests/info/AdventurerQuestProvider.h"

#include "game/progression/quests/slots/Quest.h"

namespace game {

const IQuestsProvider::QuestList& AdventurerQuestProvider::GetQuests() {
    list_.clear();
    infos_.clear();
    if (const Quest* quest = Quest::Instance()) infos_ = AdventurerQuestInfo::FromSlots(*quest);
    for (const auto& info : infos_) list_.push_back(info.get());
    return list_;
}

}  // namespace game
