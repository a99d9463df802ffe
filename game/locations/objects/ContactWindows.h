#pragma once
// The windows the location's contacts hand the player to: the travelling
// quest giver's quest window, the raiders' proposal and the trader's window.
// Each is a scene component, the live one reachable through Instance(); the
// contacts check for it and name it in the log when it is missing. The
// windows' own contents belong to their screens; what they keep here is what
// they were last asked to show.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

// One live instance per scene, cleared when it goes.
template <class T>
class SceneSingle : public platform::Behaviour {
public:
    static T* Instance() { return instance_.Get(); }
    ~SceneSingle() override {
        if (instance_.Get() == this) instance_.Reset();
    }

protected:
    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_.Get() == this) instance_.Reset();
    }

private:
    static inline platform::WeakRef<T> instance_;
};

class QuestGiver : public SceneSingle<QuestGiver> {
    HF_TYPE_BODY(QuestGiver)
public:
    void OpenQuestWindow() { ++opened_; }
    int TimesOpened() const { return opened_; }

private:
    int opened_ = 0;
};
HF_TYPE(QuestGiver, "Survival.Quests.QuestGiver", HF_BASES(platform::Behaviour), .module = "Game")

class RaiderProposal : public SceneSingle<RaiderProposal> {
    HF_TYPE_BODY(RaiderProposal)
public:
    void Propose() { ++proposed_; }
    int TimesProposed() const { return proposed_; }

private:
    int proposed_ = 0;
};
HF_TYPE(RaiderProposal, "Survival.Raiders.RaiderProposal", HF_BASES(platform::Behaviour), .module = "Game")

class TraderWindow : public SceneSingle<TraderWindow> {
    HF_TYPE_BODY(TraderWindow)
public:
    void Open(const std::string& categoryId, const std::string& uniqueName) {
        category_ = categoryId;
        trader_ = uniqueName;
        ++opened_;
    }
    const std::string& Category() const { return category_; }
    const std::string& Trader() const { return trader_; }
    int TimesOpened() const { return opened_; }

private:
    std::string category_;
    std::string trader_;
    int opened_ = 0;
};
HF_TYPE(TraderWindow, "Survival.Trade.TraderWindow", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
