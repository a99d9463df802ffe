#pragma once
// A balance row: how much noise a breakable construction makes when it falls
// and how many strikes of which kind of tool it takes. The walls keep their
// own scene values; the rows are the designers' table of them. The registered
// name is the table's as the content spells it, with a Cyrillic capital Es
// opening "Сonstruction"; the C++ name is plain.

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace framework {
class BalanceTypes;
}

namespace game {

struct NoiseConstructionConfig {
    std::string Name;
    std::int32_t Noise = 0;
    std::string InstrumentsType;
    std::int32_t HitCount = 0;
};
HF_RECORD(NoiseConstructionConfig, Name, Noise, InstrumentsType, HitCount)
HF_TYPE(NoiseConstructionConfig, "Survival.Raiders.Noise\u0421onstructionConfig", HF_NO_BASES, .module = "Game")

void RegisterNoiseBalanceTypes(framework::BalanceTypes& types);

}  // namespace game
