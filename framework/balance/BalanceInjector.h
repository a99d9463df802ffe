#pragma once
// Gives every model the model registry announces the tables it declares: one
// per IBalanceHandler<T> it implements (row types in registration order), then
// one per field it names through IBalanceFields. A table the provider lacks, or
// one it could not read (logged by the provider), is skipped, so the model
// still starts without it. Every request parses the table anew.
//
// It follows the registry's model-added notification from its creation on; the
// core creates it after the state manager, so a model gets its saved data
// first, then its tables, then its initialisation. Models registered before it
// are not visited. Without a provider it logs "Null IBalanceProvider" and then
// "Wrong Initialized exception" for every model.
//
// The provider must outlive the injector (the packaged one lives as long as the
// asset database) unless the injector owns it.

#include <memory>

#include "framework/balance/BalanceRowType.h"
#include "framework/balance/IBalanceProvider.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

class IModel;
class ModelManager;

class BalanceInjector {
public:
    BalanceInjector(ModelManager& modelManager, IBalanceProvider* provider,
                    std::shared_ptr<const BalanceTypes> rowTypes);
    BalanceInjector(ModelManager& modelManager, std::unique_ptr<IBalanceProvider> provider,
                    std::shared_ptr<const BalanceTypes> rowTypes);
    virtual ~BalanceInjector() = default;
    BalanceInjector(const BalanceInjector&) = delete;
    BalanceInjector& operator=(const BalanceInjector&) = delete;

    // Gives one model its tables (what each model-added notification does).
    void Inject(IModel& model);

    IBalanceProvider* Provider() const { return provider_; }

protected:
    BalanceInjector() = default;

private:
    class FieldBinder;

    IBalanceProvider* provider_ = nullptr;
    std::unique_ptr<IBalanceProvider> owned_;
    std::shared_ptr<const BalanceTypes> rowTypes_;
    platform::Connection added_;
};

HF_TYPE(BalanceInjector, "Architecture.Core.Balance.BalanceInjector", HF_NO_BASES, .module = "Framework")

} // namespace framework
