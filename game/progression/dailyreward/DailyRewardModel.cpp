#include "game/progression/dailyreward/DailyRewardModel.h"

#include <filesystem>  // before the balance headers, which use it

#include "framework/balance/BalanceRowType.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(std::vector<game::DailyRewardConfigs>);
