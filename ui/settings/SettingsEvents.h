#pragma once
// Bus events of the language and graphics settings and the link row.

#include <string>

#include "framework/events/IEvent.h"
#include "platform/runtime/TypeInfo.h"

namespace game::settings {

// Published by every language change, even to the same language.
struct SettingsLanguageChanged : framework::IEvent {
    HF_EVENT_BODY(SettingsLanguageChanged)
    std::string OldValue;  // the stored language before the change
    std::string NewValue;
};
HF_TYPE(SettingsLanguageChanged, "Scripts.SettingsWindow.MVC.SubControllers.Localization.SettingsLanguageChanged",
        HF_BASES(framework::IEvent), .module = "Game")

// The first social page was opened.
struct SystemTapBlogSocial1 : framework::IEvent {
    HF_EVENT_BODY(SystemTapBlogSocial1)
};
HF_TYPE(SystemTapBlogSocial1, "Scripts.SettingsWindow.MVC.SubControllers.LinkToSocial.SystemTapBlogSocial1",
        HF_BASES(framework::IEvent), .module = "Game")

// The second social page was opened.
struct SystemTapBlogSocial2 : framework::IEvent {
    HF_EVENT_BODY(SystemTapBlogSocial2)
};
HF_TYPE(SystemTapBlogSocial2, "Scripts.SettingsWindow.MVC.SubControllers.LinkToSocial.SystemTapBlogSocial2",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::settings

namespace game::settings {

// Published by every choice of a quality level, even the stored one.
struct SettingsGraphicChanged : framework::IEvent {
    HF_EVENT_BODY(SettingsGraphicChanged)
    std::string OldValue;  // the stored level before the change, as decimal text
    std::string NewValue;
};
HF_TYPE(SettingsGraphicChanged, "Scripts.SettingsWindow.MVC.SubControllers.Quality.SettingsGraphicChanged",
        HF_BASES(framework::IEvent), .module = "Game")

}  // namespace game::settings
