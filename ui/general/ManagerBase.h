#pragma once
// The base of the package's managers: one manager of each type T is the
// instance, found in the loaded scenes on first use. A manager does not
// register itself when it wakes; the first access after a scene change finds
// it. While no manager exists the lookup repeats on every access after the
// object tree changed, so callers test the result against null.
//
// The cache lives in the running engine's slot for T, so every engine starts
// with none. The slot points at a live manager only: a manager leaves it as its
// object is freed (a destroyed object lives until the end of its frame).
//
//   class AudioManager : public game::general::ManagerBase<AudioManager> { ... };
//   if (auto* audio = ManagerBase<AudioManager>::instance()) audio->PlayClip(info);

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/HierarchyRevision.h"
#include "platform/engine/ObjectApi.h"

namespace game::general {

template <class T>
class ManagerBase : public platform::Behaviour {
public:
    // The slot holds the base, so that the destructor compares without casting a half-destroyed T.
    ~ManagerBase() override {
        platform::Engine* engine = platform::Engine::CurrentOrNull();
        if (engine && engine->Instance<ManagerBase>() == this) engine->SetInstance<ManagerBase>(nullptr);
    }

    // The cached manager while it lives, else the first active T in the loaded scenes, or null.
    static T* instance() {
        platform::Engine* engine = platform::Engine::CurrentOrNull();
        if (!engine) return nullptr;
        ManagerBase* cached = engine->Instance<ManagerBase>();
        if (cached && !platform::IsDestroyed(cached)) return static_cast<T*>(cached);
        // A miss holds until the object tree changes: no manager can appear
        // before an object is made, activated or given a component.
        const std::uint64_t revision = platform::HierarchyRevision();
        if (missedIn_ == engine && missedAt_ == revision) return nullptr;
        T* found = platform::FindObjectOfType<T>();
        engine->SetInstance<ManagerBase>(found);
        missedIn_ = found ? nullptr : engine;
        missedAt_ = revision;
        return found;
    }

    void Awake() override { OnCreated(); }
    void Start() override { OnStarted(); }

protected:
    ManagerBase() = default;
    // The creation and first-frame steps of derived managers.
    virtual void OnCreated() {}
    virtual void OnStarted() {}

private:
    // The last miss: the engine and the tree's revision it was looked for in.
    static inline const platform::Engine* missedIn_ = nullptr;
    static inline std::uint64_t missedAt_ = 0;
};

}  // namespace game::general
