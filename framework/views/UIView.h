#pragma once
// The base of every view: a scene component whose logic stays in framework
// controllers that binding hands to it. Its enable and disable hooks follow the
// visibility of its object: showing runs Subscribe and then tells the
// OnStateChanged listeners true; hiding runs Unsubscribe and then tells them
// false.

#include "framework/views/IControllerHandler.h"
#include "framework/views/IView.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"

namespace framework {

class UIManager;

class UIView : public platform::Behaviour, public IView, public IUIView {
    HF_TYPE_BODY(UIView)
public:
    void AddOnStateChanged(platform::Delegate<void(bool)> listener) override { onStateChanged_.Add(listener); }
    bool RemoveOnStateChanged(const platform::Delegate<void(bool)>& listener) override {
        return onStateChanged_.Remove(listener);
    }
    // For listeners that never unsubscribe by identity.
    platform::Connection ConnectOnStateChanged(std::function<void(bool)> listener) {
        return onStateChanged_.Connect(std::move(listener));
    }
    // Initialize, then the listeners hear the current visibility.
    void InitializeInternal() override;
    void SetResourcesManager(ResourcesManager* resourcesManager) override { resourcesManager_ = resourcesManager; }
    bool IsActive() const override = 0;

    ResourcesManager* GetResourcesManager() const { return resourcesManager_; }
    UIManager* GetUIManager() const { return uiManager_; }

    void SetActive(bool state) { SetActiveInternal(state); }
    // The IControllerHandler forms binding sets; none by default.
    virtual void ListControllerHandlers(ControllerHandlerList& /*list*/) {}

    void Awake() override { OnCreated(); }
    void Start() override { OnStarted(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    friend class UIManager;

    virtual void OnCreated() {}
    virtual void OnStarted() {}
    // Runs once the view is bound.
    virtual void Inject() {}
    // Runs once when its tree is initialised.
    virtual void Initialize() {}
    // Derived views call the base first, then add their own subscriptions.
    virtual void Subscribe() {}
    virtual void Unsubscribe() {}
    // Shows or hides the view's own object.
    virtual void SetActiveInternal(bool state);
    virtual void StateChanged(bool state) { onStateChanged_.Invoke(state); }

private:
    ResourcesManager* resourcesManager_ = nullptr;
    UIManager* uiManager_ = nullptr;
    platform::Event<bool> onStateChanged_;
};
HF_TYPE(UIView, "Architecture.Core.View.UIView", HF_BASES(platform::Behaviour, IView, IUIView),
        .module = "Framework", .creatable = false)

} // namespace framework
