#pragma once
// The base of a scene component of which one instance is current per T. The
// current instance and a "destroyed" flag live in the running engine's slots, so
// every engine starts with none.
//
// Waking: when another T is current, this one's object is destroyed and nothing
// else happens; otherwise it becomes current, survives scene loads when
// SurvivesSceneLoads() says so, and gets OnCreated. Destroying any T (a
// duplicate too) sets the flag and calls OnReleaseResource.
//
// Instance(): the current one; with none and the flag unset, a new object
// "~" + T's short name with a T on it. Once the flag is set and nothing is
// current, null (until another T wakes).
//
//   class AudioHub : public framework::SceneSingleton<AudioHub> {
//       HF_TYPE_BODY(AudioHub)
//   protected:
//       bool SurvivesSceneLoads() const override { return true; }
//   };

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectApi.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

template <class T>
class SceneSingleton : public platform::Behaviour {
public:
    static T* Instance() {
        platform::Engine* engine = platform::Engine::CurrentOrNull();
        if (!engine) return nullptr;
        if (T* current = engine->Instance<T>()) return current;
        if (Destroyed()) return nullptr;
        platform::GameObject& made = platform::GameObject::Create("~" + std::string(platform::TypeOf<T>().shortName));
        made.AddComponent<T>();
        return engine->Instance<T>();
    }

    // Whether a T was ever destroyed in this engine.
    static bool Destroyed() {
        platform::Engine* engine = platform::Engine::CurrentOrNull();
        return engine && engine->Instance<DestroyedFlag>() != nullptr;
    }

    void Awake() override {
        platform::Engine& engine = platform::Engine::Current();
        T* current = engine.Instance<T>();
        if (current && current != static_cast<T*>(this)) {
            platform::Destroy(GetGameObject());
            return;
        }
        engine.SetInstance<T>(static_cast<T*>(this));
        if (SurvivesSceneLoads()) platform::DontDestroyOnLoad(GetGameObject());
        OnCreated();
    }

    void OnDestroy() override {
        if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
            static DestroyedFlag flag;
            engine->SetInstance<DestroyedFlag>(&flag);
            if (engine->Instance<T>() == static_cast<T*>(this)) engine->SetInstance<T>(nullptr);
        }
        OnReleaseResource();
    }

protected:
    SceneSingleton() = default;

    virtual bool SurvivesSceneLoads() const = 0;
    virtual void OnCreated() {}
    virtual void OnReleaseResource() {}

private:
    struct DestroyedFlag {};
};

} // namespace framework
