/*
 * Builds a lot and makes it repeat the change signals of its lock lots, so a view bound to one lot
 * also hears when its locks change.
 */
#include "game/monetisation/shop/LotEntity.h"

namespace game {

LotEntity::LotEntity(LotConfig config, const std::map<std::int32_t, LotData>& datas,
                     std::vector<std::int32_t> optionIds, std::vector<LotEntity*> lockLots)
    : config_(std::move(config)), datas_(datas), optionIds_(std::move(optionIds)), lockLots_(std::move(lockLots)) {
    // Each lock is dereferenced here, so the list must hold no null.
    for (LotEntity* lock : lockLots_)
        lockChanges_.push_back(lock->Changed.Connect([this](LotEntity&) { RaiseChanged(); }));
}

} // namespace game
