#pragma once
// Binds Localize and LocalizationParamsManager to their scene-file type names
// (the running engine's ComponentRegistry). Every engine calls it.

namespace platform {

void RegisterLocalizationComponents();

}  // namespace platform
