/*
 * Gives code one interface to ask whether an object matters and to hear when that changes. The
 * distance version keeps a flag that its trigger callbacks flip, raising an event on each change,
 * while the null version answers yes and drops listeners. Adding a listener does not report the
 * current state, so a new subscriber has to ask IsRelevant as well.
 */
#pragma once
// Whether an object matters to the player right now. ObjectDistanceRelevancy
// becomes relevant while a player is inside its trigger sphere (radius at least
// 10, on the layer raycasts ignore); ObjectNullRelevancy is always relevant.

#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace game::general {

class IObjectRelevancy {
public:
    using Listener = platform::Delegate<void()>;
    virtual ~IObjectRelevancy() = default;
    virtual void AddBecameRelevant(Listener listener) = 0;
    // Removal is given a listener to match, so a subscriber should keep the one it added.
    virtual void RemoveBecameRelevant(const Listener& listener) = 0;
    virtual void AddBecameIrrelevant(Listener listener) = 0;
    virtual void RemoveBecameIrrelevant(const Listener& listener) = 0;
    // obj is the object asked about; both implementations here ignore it.
    virtual bool IsRelevant(const platform::Object* obj) const = 0;
};

class ObjectDistanceRelevancy : public platform::Behaviour, public IObjectRelevancy {
    HF_TYPE_BODY(ObjectDistanceRelevancy)
public:
    static constexpr float kMinRadius = 10.0f;
    static constexpr int kIgnoreRaycastLayer = 2;

    void AddBecameRelevant(Listener l) override { becameRelevant_.Add(std::move(l)); }
    void RemoveBecameRelevant(const Listener& l) override { becameRelevant_.Remove(l); }
    void AddBecameIrrelevant(Listener l) override { becameIrrelevant_.Add(std::move(l)); }
    void RemoveBecameIrrelevant(const Listener& l) override { becameIrrelevant_.Remove(l); }
    // The flag, whatever obj is.
    bool IsRelevant(const platform::Object*) const override { return isRelevant; }

    // Public, but the events come from PlayerEntered and PlayerLeft; writing the flag directly
    // changes the answer without telling listeners.
    bool isRelevant = false;

protected:
    void Awake() override;
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;

private:
    void PlayerEntered();
    void PlayerLeft();

    platform::Event<> becameRelevant_{platform::EventErrorPolicy::LogAndContinue};
    platform::Event<> becameIrrelevant_{platform::EventErrorPolicy::LogAndContinue};
};
HF_TYPE(ObjectDistanceRelevancy, "Tessary.General.ObjectDistanceRelevancy", HF_BASES(platform::Behaviour))

class ObjectNullRelevancy : public IObjectRelevancy {
public:
    // Relevance never changes here, so there is no event to raise and no listener is stored.
    void AddBecameRelevant(Listener) override {}
    void RemoveBecameRelevant(const Listener&) override {}
    void AddBecameIrrelevant(Listener) override {}
    void RemoveBecameIrrelevant(const Listener&) override {}
    bool IsRelevant(const platform::Object*) const override { return true; }
};

}  // namespace game::general
