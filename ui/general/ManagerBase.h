#pragma once
// The base of the package's managers: one manager of each type T is the
// instance, found in the loaded scenes on first use. A manager does not
// register itself when it wakes; the first access after a scene change finds
// it. While no manager exists the lookup repeats on every access, so callers
// test the result against null.
//
// The cache lives in the running engine's slot for T, so every engine starts
// with none. The slot points at a live manager only: a manager leaves it as its
// object is freed (a destroyed object lives until the end of its frame).
//
//   class AudioManager : public game::general::ManagerBase<AudioManager> { ... };
//   if (auto* audio = ManagerBase<AudioManager>::instance()) audio->PlayClip(info);

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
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
        T* found = platform::FindObjectOfType<T>();
        engine->SetInstance<ManagerBase>(found);
        return found;
    }

    void Awake() override { OnCreated(); }
    void Start() override { OnStarted(); }

protected:
    ManagerBase() = default;
    // The creation and first-frame steps of derived managers.
    virtual void OnCreated() {}
    virtual void OnStarted() {}
};

}  // namespace game::general
