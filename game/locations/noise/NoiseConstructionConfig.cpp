#include "game/locations/noise/NoiseConstructionConfig.h"

#include <filesystem>  // before the balance headers, which use it
#include <vector>

#include "framework/balance/BalanceRowType.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::NoiseConstructionConfig>);

namespace game {

void RegisterNoiseBalanceTypes(framework::BalanceTypes& types) {
    types.Add<NoiseConstructionConfig>();
}

}  // namespace game
