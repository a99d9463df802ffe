#pragma once
// The saved graphics settings: the engine quality level (-1 until the first
// start stores the engine's own) and whether the frame rate is capped at 30.

#include "framework/state/ISerializable.h"
#include "platform/codec/Record.h"
#include "platform/runtime/TypeInfo.h"

namespace game::settings {

struct QualityPlayerData : framework::ISavedData {
    int QualityLevel = -1;
    bool IsFrameRateClamped = false;
};
HF_RECORD(QualityPlayerData, QualityLevel, IsFrameRateClamped)
HF_TYPE(QualityPlayerData, "Scripts.SettingsWindow.MVC.SubControllers.Quality.Datas.QualityPlayerData",
        HF_BASES(framework::ISavedData), .module = "Game")

}  // namespace game::settings
