#pragma once
// Asks the player for a rating, at most once a run and never once the game
// counts as rated. The automatic popup needs a player of level 7 or more who
// has been home in this run: it opens on coming home to the map's home
// location, and at an ordinary (non-event) location at most once a day. A
// rating of 4 or 5 stars marks the game rated and asks the review service for
// a review (the store page on the desktop); fewer stars lead to the complaint
// form. Feedback and complaints with a text go out through the settings'
// mail link. The controller lives across scene loads.

#include <cstdint>
#include <string>

#include "framework/controllers/SceneController.h"
#include "game/map/locations/LocationTypes.h"
#include "game/map/popups/RatePopupModel.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

struct SceneLoaded;

struct RateComplaint {
    bool Dead = false;
    bool Graphics = false;
    bool Price = false;
    bool Bug = false;
    bool Locations = false;
    bool Boring = false;
};

class RateUsController : public framework::SceneController<RatePopupModel> {
    HF_TYPE_BODY(RateUsController)
public:
    static constexpr const char* kHomeScene = "HomeLocation";
    static constexpr const char* kMapScene = "Locations";

    void Subscribe() override;
    void Unsubscribe() override;

    void OnSceneLoaded(const SceneLoaded& event);
    // The automatic popup's check on arriving at a location of the map.
    void CheckAutomaticPopup(const LocationsId& location, bool isEvent);

    void Open();
    // Runs until the review service's first answer it has to wait for.
    void ClickRate(std::int32_t stars);
    bool IsRated() const;
    void SendFeedbackMessage(const std::string& text);
    void SendComplaint(const std::string& text, const RateComplaint& reasons);

    // The mail link with the text, escaped for a link, in place of "{0}".
    static std::string MailTo(const std::string& mailLink, const std::string& text);

    // The popup is to open.
    platform::Event<> Opened;

private:
    platform::Task<void> AskForReview();
    void OpenMail(const std::string& text);

    bool subscribed_ = false;
};
HF_TYPE(RateUsController, "Scripts.Map.RatePopupController.RateUsController",
        HF_BASES(framework::SceneController<RatePopupModel>), .module = "Game")

}  // namespace game
