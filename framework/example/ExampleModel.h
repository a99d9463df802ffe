#pragma once
// The example application's model: a plain model that keeps one integer as saved
// data (stored under "Int32") and takes the ExampleConfig table.

#include <cstdint>
#include <vector>

#include "framework/balance/IBalanceHandler.h"
#include "framework/example/ExampleConfig.h"
#include "framework/models/Model.h"
#include "framework/state/BuiltInDataTypes.h"
#include "framework/state/IDataHandler.h"

namespace framework {

class ExampleModel : public Model, public IDataHandler<std::int32_t>, public IBalanceHandler<ExampleConfig> {
    HF_TYPE_BODY(ExampleModel)
public:
    const std::int32_t& Data(DataTag<std::int32_t>) const override { return data_; }
    void InjectData(std::int32_t data) override { data_ = data; }
    void InjectBalance(std::vector<ExampleConfig> rows) override { configs_ = std::move(rows); }

    // Changes the integer and saves it at once.
    void SetData(std::int32_t value);

    const std::vector<ExampleConfig>& Configs() const { return configs_; }
    // How many rows the model held when it was initialised.
    std::size_t ConfigsAtInitialize() const { return configsAtInitialize_; }

protected:
    void Initialize() override { configsAtInitialize_ = configs_.size(); }

private:
    std::int32_t data_ = 0;
    std::vector<ExampleConfig> configs_;
    std::size_t configsAtInitialize_ = 0;
};

HF_TYPE(ExampleModel, "Architecture.Core.Example.ExampleModel", HF_BASES(Model), .module = "Framework")

} // namespace framework
