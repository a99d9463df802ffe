/*
 * Balance data can reach a model in two ways, and there is a model for each: one overrides a
 * handler per row type, the other binds its list fields. Tests call AddTable, then Start, then
 * Register, because a model receives its rows while it is being added to the model manager. The
 * provider and the injector share one set of row types, so a table's type name means the same to
 * both.
 */
#pragma once
// Models and a fixture for the balance tests: a core whose first hook creates a
// state manager and a balance injector over tables the test adds.

#include <memory>
#include <string>
#include <vector>

#include "framework/balance/BalanceAssetProvider.h"
#include "framework/balance/BalanceInjector.h"
#include "framework/balance/IBalanceHandler.h"
#include "framework/state/IDataHandler.h"
#include "framework/state/PreferencesJsonSerializer.h"
#include "framework/state/StateManager.h"
#include "tests/framework/FrameworkTestRecords.h"
#include "tests/framework/FrameworkWorld.h"

namespace frameworktest {

// Takes the loot and price tables and one saved wallet; notes each step.
class LootModel : public NotedModel,
                  public framework::IDataHandler<WalletData>,
                  public framework::IBalanceHandler<LootRow>,
                  public framework::IBalanceHandler<PriceRow> {
    HF_TYPE_BODY(LootModel)
public:
    // The tag parameter only selects which kind of saved data is meant; its value is not used.
    const WalletData& Data(framework::DataTag<WalletData>) const override { return wallet; }
    void InjectData(WalletData data) override {
        Note(name + ".InjectData");
        wallet = std::move(data);
    }
    void InjectBalance(std::vector<LootRow> rows) override {
        // The size is noted before the rows are moved out, as the list is no longer meaningful
        // afterwards.
        Note(name + ".InjectBalance(loot " + std::to_string(rows.size()) + ")");
        loot = std::move(rows);
    }
    void InjectBalance(std::vector<PriceRow> rows) override {
        Note(name + ".InjectBalance(price " + std::to_string(rows.size()) + ")");
        prices = std::move(rows);
    }

    WalletData wallet;
    std::vector<LootRow> loot;
    std::vector<PriceRow> prices;
};
HF_TYPE(LootModel, "Tests.Framework.LootModel", HF_BASES(NotedModel))

// Receives tables through fields.
class OfferModel : public NotedModel, public framework::IBalanceFields {
    HF_TYPE_BODY(OfferModel)
public:
    void BindBalanceFields(framework::BalanceFieldBinder& binder) override {
        binder.Field(offers);
        binder.Field(rare);
    }
    std::vector<LootRow> offers;
    // Starts with one row so that a test can tell a field filled from an empty table from a field
    // that was never touched.
    std::vector<RareLootRow> rare{RareLootRow{}};
};
HF_TYPE(OfferModel, "Tests.Framework.OfferModel", HF_BASES(NotedModel))

class BalanceWorld : public FrameworkWorld {
protected:
    // A row type has to be added here before a table can name it or a model can receive it.
    BalanceWorld() {
        rowTypes->Add<LootRow>();
        rowTypes->Add<RareLootRow>();
        rowTypes->Add<PriceRow>();
        dataTypes->Add<WalletData>();
        provider.SetTypes(rowTypes);
    }

    void AddTable(std::string typeName, std::string json) {
        // The name is copied, not moved, because the same call also builds the source path from it
        // and the order in which arguments are evaluated is not fixed.
        provider.AddTable(std::make_unique<framework::BalanceTableAsset>(typeName, std::move(json),
                                                                         "balance/" + typeName + ".json"));
    }

    // A core with the state manager first, then the injector over `provider`.
    void Start(framework::IBalanceProvider* over) {
        // The lambda runs inside the core's first hook. The state manager is created before the
        // injector, and the tests expect saved data to reach a model before its balance rows.
        StartCore([this, over](RecordingCore& started) {
            started.SetStateManager(std::make_unique<framework::StateManager>(
                *started.GetModelManager(), std::make_unique<framework::PreferencesJsonSerializer>(), dataTypes));
            started.SetBalanceInjector(
                std::make_unique<framework::BalanceInjector>(*started.GetModelManager(), over, rowTypes));
        });
    }
    void Start() { Start(&provider); }

    template <class T>
    T& Register(const std::string& modelName) {
        // The name is set before the model is added, since adding it already notes steps under
        // that name. The manager takes ownership, and the returned reference stays usable for as
        // long as the manager keeps the model.
        auto model = std::make_unique<T>();
        model->name = modelName;
        T& added = *model;
        Models().AddModel(std::unique_ptr<framework::Model>(std::move(model)));
        return added;
    }

    std::shared_ptr<framework::BalanceTypes> rowTypes = std::make_shared<framework::BalanceTypes>();
    std::shared_ptr<framework::SavedDataTypes> dataTypes = std::make_shared<framework::SavedDataTypes>();
    framework::BalanceAssetProvider provider;
};

} // namespace frameworktest
