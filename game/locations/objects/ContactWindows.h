#pragma once
// What the location's contacts hand the player to: the travelling quest
// giver, the raiders' proposal and the trader. The raiders' proposal is a
// scene component reachable through Instance(); the quest giver and the
// trader are served through their small interfaces by the controllers of a
// later layer; so is the raiders' story line behind the proposal. The
// contacts check for them and name them in the log when
// they are missing.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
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

// What the adventurer's bench opens: the scene's quest giver, served while it
// lives (a later layer builds it).
class IAdventurerContact {
public:
    virtual void Load() = 0;

    static IAdventurerContact* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IAdventurerContact>() : nullptr;
    }
    static void Serve(IAdventurerContact* contact) { platform::Engine::Current().SetInstance<IAdventurerContact>(contact); }

protected:
    ~IAdventurerContact() = default;
};

// What the trader's contact opens: the scene's trader, told which of its
// traders (crafting category and unique name) the player came to.
class ITraderContact {
public:
    virtual void Load(const std::string& categoryId, const std::string& traderName) = 0;

    static ITraderContact* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<ITraderContact>() : nullptr;
    }
    static void Serve(ITraderContact* contact) { platform::Engine::Current().SetInstance<ITraderContact>(contact); }

protected:
    ~ITraderContact() = default;
};

// What the raiders' proposal hands the player to: the raiders' story line,
// served by a later layer while it lives.
class IRaiderContact {
public:
    virtual void Propose() = 0;

    static IRaiderContact* Current() {
        auto* engine = platform::Engine::CurrentOrNull();
        return engine ? engine->Instance<IRaiderContact>() : nullptr;
    }
    static void Serve(IRaiderContact* contact) { platform::Engine::Current().SetInstance<IRaiderContact>(contact); }

protected:
    ~IRaiderContact() = default;
};

class RaiderProposal : public SceneSingle<RaiderProposal> {
    HF_TYPE_BODY(RaiderProposal)
public:
    void Propose() {
        ++proposed_;
        if (IRaiderContact* contact = IRaiderContact::Current()) contact->Propose();
    }
    int TimesProposed() const { return proposed_; }

private:
    int proposed_ = 0;
};
HF_TYPE(RaiderProposal, "Survival.Raiders.RaiderProposal", HF_BASES(platform::Behaviour), .module = "Game")

} // namespace game
