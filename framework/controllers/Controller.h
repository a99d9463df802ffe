/*
 * Holds what binding hands a plain controller and turns the untyped model into a typed one.
 * ControllersManager calls the two setters and then InjectModel, after asking GetModelType which
 * model to fetch; from then on subclasses reach the three pointers through the getters. None of
 * the pointers is owned here, and each is null until binding has set it.
 */
#pragma once
// The base of plain controllers. Its lifecycle steps are empty; a controller
// overrides those it needs.
//
//   class WalletController : public framework::Controller<WalletModel> {
//       HF_TYPE_BODY(WalletController)
//   protected:
//       void Subscribe() override { GetEventManager()->Subscribe<CoinsFound>(this, &WalletController::OnCoins); }
//       void Unsubscribe() override { GetEventManager()->Unsubscribe<CoinsFound>(this, &WalletController::OnCoins); }
//   };
//   HF_TYPE(WalletController, "Scripts.Wallet.WalletController", HF_BASES(framework::Controller<WalletModel>))

#include <string>

#include "framework/FrameworkErrors.h"
#include "framework/GenericType.h"
#include "framework/controllers/IController.h"
#include "framework/models/IModel.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

namespace detail {
// Checks that a model handed to a controller is a TModel.
template <class TModel>
TModel* CastModel(IModel* model) {
    if (!model) return nullptr;
    // The cast runs on the object's real type, so a model of a class derived from TModel passes
    // too.
    auto* typed = dynamic_cast<TModel*>(model);
    // The error names the model's actual type first and the wanted one second.
    if (!typed) throw InvalidCastError(model->AsObject().GetTypeInfo().fullName, platform::TypeOf<TModel>().fullName);
    return typed;
}
} // namespace detail

template <class TModel>
class Controller : public platform::Object, public IController {
public:
    using ModelType = TModel;

    TModel* GetModel() const { return model_; }
    ControllersManager* GetControllersManager() const { return controllersManager_; }

    const platform::TypeInfo& GetModelType() const override { return platform::TypeOf<TModel>(); }
    void SetEventManager(EventManager* eventManager) override { eventManager_ = eventManager; }
    void SetControllersManager(ControllersManager* controllersManager) override {
        controllersManager_ = controllersManager;
    }
    // A cast that throws leaves model_ as it was, since the assignment comes after it.
    void InjectModel(IModel* model) override { model_ = detail::CastModel<TModel>(model); }

    void Inject() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    void Initialize() override {}
    void Update() override {}

    platform::Object& AsObject() override { return *this; }
    const platform::Object& AsObject() const override { return *this; }
    // Reports this instantiation, so a subclass shows up under its own type only when it overrides
    // this.
    const platform::TypeInfo& GetTypeInfo() const override { return platform::TypeOf<Controller>(); }

protected:
    Controller() = default;
    EventManager* GetEventManager() const { return eventManager_; }

private:
    TModel* model_ = nullptr;
    ControllersManager* controllersManager_ = nullptr;
    EventManager* eventManager_ = nullptr;
};

template <class TModel>
const platform::TypeInfo& HfTypeInfoOf(platform::detail::TypeTag<Controller<TModel>>) {
    // Templated on TModel, so one overload serves each Controller instantiation; the bases passed
    // match those the class derives from.
    return detail::GenericTypeInfo<Controller<TModel>, TModel, platform::Object, IController>(
        "Architecture.Core.Controller.Controller");
}

} // namespace framework
