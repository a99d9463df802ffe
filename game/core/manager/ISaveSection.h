#pragma once
// One area of the player's progress that the game manager owns and looks up by
// type. Every section gets Init in one pass and then Load in a second pass, in
// the order the sections were registered.
//
// SaveSection is the base of the sections the game manager creates itself: it
// keeps the game manager that created it and gives its subclasses the bus.
#include "framework/events/EventManager.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace game {

class GameManager;

class ISaveSection {
public:
    virtual ~ISaveSection() = default;
    virtual void Init() = 0;
    virtual void Load() = 0;

protected:
    ISaveSection() = default;
};
HF_TYPE(ISaveSection, "Survival.CoreLogic.ISaveSection", HF_NO_BASES, .module = "Game")

class SaveSection : public ISaveSection {
public:
    void Init() override {}
    void Load() override {}
    GameManager* Manager() const { return manager_; }
    // Null when there is no bus or it is gone (sections may outlive it at quit).
    framework::EventManager* Bus() const { return bus_.Get(); }

    // manager and bus may be null for a section used on its own (tools, tests).
    SaveSection(GameManager* manager, framework::EventManager* bus) : manager_(manager), bus_(bus) {}

private:
    GameManager* manager_;
    platform::WeakRef<framework::EventManager> bus_;
};

} // namespace game
