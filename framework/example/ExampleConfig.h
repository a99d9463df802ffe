#pragma once
// The example application's balance row: one JSON object of the table
// "Architecture.Core.Example.ExampleConfig" in content/balance.

#include <cstdint>
#include <string>

#include "framework/balance/IBalance.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {

struct ExampleConfig : IBalance {
    std::int64_t Id = 0;
    std::string Name;
    std::int32_t Value = 0;
    bool operator==(const ExampleConfig&) const = default;
};
HF_RECORD(ExampleConfig, Id, Name, Value)
HF_TYPE(ExampleConfig, "Architecture.Core.Example.ExampleConfig", HF_BASES(IBalance), .module = "Framework")

} // namespace framework
