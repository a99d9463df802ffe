#pragma once
// The data provider the game core gives its state managers: one object that
// is every configuration loader the managers ask for (TryGetDataLoader hands
// out itself as the kind asked). The loader kinds join it as the features that
// own those tables and settings arrive; until then a manager that asks for one
// fails with the state managers' missing-loader error, which the registry logs.

#include "framework/config/IConfigData.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class ConfigDataLoader : public platform::Object, public framework::IDataLoaderProvider {
    HF_TYPE_BODY(ConfigDataLoader)
};

HF_TYPE(ConfigDataLoader, "Survival.CoreLogic.ConfigDataLoader", HF_BASES(platform::Object), .module = "Game")

} // namespace game
