/*
 * Reads the review links from the settings' JSON and answers whether a given platform has one.
 * Read takes the list entry by entry, and ReadPlatform turns each platform name into the enum
 * value. The first bad entry makes the whole read fail, so a caller gets either the complete list
 * or null with a message.
 */
#include "services/device/ReviewSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "services/ads/AdvertisementsHelper.h"
#include "services/core/detail/SettingsFields.h"

namespace services {

namespace {

// An empty name succeeds and leaves value as the caller set it, which for a new ReviewLink is
// LinuxPlayer.
bool ReadPlatform(const nlohmann::json& item, platform::RuntimePlatform& value, std::string& error) {
    std::string name;
    if (!detail::ReadText(item, "Platform", name, error)) return false;
    if (name.empty()) return true;
    using P = platform::RuntimePlatform;
    // Grows with each name that fails to match, so by the time the loop ends the error can list
    // all the accepted ones.
    std::string known;
    for (P p : {P::LinuxPlayer, P::WindowsPlayer, P::OSXPlayer, P::Android, P::IPhonePlayer, P::LinuxEditor}) {
        if (AdvertisementsHelper::PlatformName(p) == name) {
            value = p;
            return true;
        }
        known += (known.empty() ? "" : ", ") + std::string(AdvertisementsHelper::PlatformName(p));
    }
    error = "unknown platform '" + name + "' (known: " + known + ")";
    return false;
}

}  // namespace

// Links are not checked for duplicates; one entry for the platform is enough.
bool ReviewSettings::HasLinkFor(platform::RuntimePlatform platform) const {
    return std::any_of(Links.begin(), Links.end(), [&](const ReviewLink& l) { return l.Platform == platform; });
}

std::unique_ptr<IConcreteSettings> ReviewSettings::Read(const nlohmann::json& fields, std::string& error) {
    auto settings = std::make_unique<ReviewSettings>();
    auto it = fields.find("Links");
    // A missing or null list is valid and gives settings without links.
    if (it == fields.end() || it->is_null()) return settings;
    if (!it->is_array()) {
        error = "\"Links\" must be a list";
        return nullptr;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& item = (*it)[i];
        const std::string where = "link [" + std::to_string(i) + "]: ";
        ReviewLink link;
        if (!item.is_object() || !ReadPlatform(item, link.Platform, error) ||
            !detail::ReadText(item, "AppIdentifier", link.AppIdentifier, error) ||
            !detail::ReadText(item, "Link", link.Link, error)) {
            // An entry that is no object leaves error untouched, so error must be empty on entry
            // for the fallback text to appear: a number as second entry gives "link [1]: must be
            // an object".
            error = where + (error.empty() ? "must be an object" : error);
            return nullptr;
        }
        settings->Links.push_back(std::move(link));
    }
    return settings;
}

} // namespace services
