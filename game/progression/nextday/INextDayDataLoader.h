#pragma once
// What the next-day manager asks of the game's data provider: the packaged
// next-day asset, or null when it is missing.

#include "platform/runtime/TypeInfo.h"

namespace game {

class NextDayData;

class INextDayDataLoader {
public:
    virtual ~INextDayDataLoader() = default;
    virtual const NextDayData* GetData() = 0;
};
HF_TYPE(INextDayDataLoader, "Survival.NextDay.INextDayDataLoader", HF_NO_BASES, .module = "Game")

}  // namespace game
