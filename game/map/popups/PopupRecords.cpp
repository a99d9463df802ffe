// The JSON code of the map popups' saved records.
#include "game/map/popups/BuyEnergyModel.h"
#include "game/map/popups/MapDieModel.h"
#include "game/map/popups/NeighborAttackModel.h"
#include "game/map/popups/RatePopupModel.h"
#include "platform/codec/JsonRecord.h"

HF_JSON_INSTANTIATE(game::BuyEnergyData);
HF_JSON_INSTANTIATE(game::NeighborAttackData);
HF_JSON_INSTANTIATE(game::MapDieData);
HF_JSON_INSTANTIATE(game::RatePopupData);
