#pragma once
// The base of controllers that are scene components. A SceneControllersHost on
// the scene binds and drives them; their Update is also the engine's per-frame
// callback, so they update themselves every frame while enabled.
//
// Subclasses use the hooks OnCreated, OnStarted and OnDisabled instead of the
// engine's Awake, Start and OnDisable.

#include "framework/FrameworkErrors.h"
#include "framework/controllers/Controller.h"
#include "framework/controllers/IController.h"
#include "framework/models/IModel.h"
#include "platform/engine/Behaviour.h"

namespace framework {

template <class TModel>
class SceneController : public platform::Behaviour, public IController {
public:
    using ModelType = TModel;

    TModel* GetModel() const { return model_; }
    void SetModel(TModel* model) { model_ = model; }

    const platform::TypeInfo& GetModelType() const override { return platform::TypeOf<TModel>(); }
    void SetEventManager(EventManager* eventManager) override { eventManager_ = eventManager; }
    void SetControllersManager(ControllersManager* controllersManager) override {
        controllersManager_ = controllersManager;
    }
    void InjectModel(IModel* model) override { model_ = detail::CastModel<TModel>(model); }

    void Inject() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Initialize() override {}
    // The controller step and the engine's per-frame callback at once.
    void Update() override {}

    platform::Object& AsObject() override { return *this; }
    const platform::Object& AsObject() const override { return *this; }
    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<SceneController>(); }

    void Awake() final { OnCreated(); }
    void OnEnable() final {}
    void Start() final { OnStarted(); }
    void OnDisable() final { OnDisabled(); }

protected:
    SceneController() = default;

    ControllersManager* GetControllersManager() const { return controllersManager_; }
    EventManager* GetEventManager() const { return eventManager_; }

    virtual void OnCreated() {}
    virtual void OnStarted() {}
    virtual void OnDisabled() {}

private:
    TModel* model_ = nullptr;
    ControllersManager* controllersManager_ = nullptr;
    EventManager* eventManager_ = nullptr;
};

template <class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<SceneController<TModel>>) {
    return detail::GenericTypeInfo<SceneController<TModel>, TModel, platform::Behaviour, IController>(
        "Architecture.Core.Controller.SceneController");
}

} // namespace framework
