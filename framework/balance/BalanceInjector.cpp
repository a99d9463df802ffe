/*
 * Passes parsed tables from a provider to models as they are added. The constructor subscribes
 * Inject to the model manager, and Inject first serves the handlers found through the row types,
 * then the fields, through FieldBinder. Both routes ask CanProvide before GetBalance, since a
 * provider may throw for a type it lacks.
 */
#include "framework/balance/BalanceInjector.h"

#include "framework/models/IModel.h"
#include "framework/models/ModelManager.h"
#include "platform/runtime/Log.h"

namespace framework {

class BalanceInjector::FieldBinder final : public BalanceFieldBinder {
public:
    explicit FieldBinder(IBalanceProvider& provider) : provider_(provider) {}

protected:
    void Assign(const BalanceRowType& type, const std::function<void(BalanceTable&)>& store) override {
        if (!provider_.CanProvide(type.Type())) return;
        // A null table means it could not be read; the field then keeps what it held.
        if (std::unique_ptr<BalanceTable> table = provider_.GetBalance(type)) store(*table);
    }

private:
    IBalanceProvider& provider_;
};

BalanceInjector::BalanceInjector(ModelManager& modelManager, IBalanceProvider* provider,
                                 std::shared_ptr<const BalanceTypes> rowTypes)
    : provider_(provider), rowTypes_(std::move(rowTypes)) {
    // An empty registry spares Inject a null check. Handlers then get nothing, but fields are
    // still served, as they bring their own row type.
    if (!rowTypes_) rowTypes_ = std::make_shared<BalanceTypes>();
    if (!provider_) platform::Log::Error("Null IBalanceProvider");
    added_ = modelManager.ModelAdded.Connect([this](IModel& model) { Inject(model); });
}

BalanceInjector::BalanceInjector(ModelManager& modelManager, std::unique_ptr<IBalanceProvider> provider,
                                 std::shared_ptr<const BalanceTypes> rowTypes)
    : BalanceInjector(modelManager, provider.get(), std::move(rowTypes)) {
    // The move changes the owner, not the address, so provider_ stays valid.
    owned_ = std::move(provider);
}

void BalanceInjector::Inject(IModel& model) {
    if (!provider_) {
        platform::Log::Error("Wrong Initialized exception");
        return;
    }
    for (const BalanceRowType* type : rowTypes_->All()) {
        if (!type->IsHandledBy(model) || !provider_->CanProvide(type->Type())) continue;
        // Inject moves the rows out, so a table cannot be reused for the next model or for a field
        // of the same type.
        if (std::unique_ptr<BalanceTable> table = provider_->GetBalance(*type)) type->Inject(model, *table);
    }
    if (auto* fields = dynamic_cast<IBalanceFields*>(&model)) {
        FieldBinder binder(*provider_);
        fields->BindBalanceFields(binder);
    }
}

} // namespace framework
