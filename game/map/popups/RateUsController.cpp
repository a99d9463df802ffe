#include "game/map/popups/RateUsController.h"

#include <cstdio>

#include "framework/controllers/ControllersManager.h"
#include "framework/events/EventManager.h"
#include "game/core/events/GameEvents.h"
#include "game/core/events/TutorialHighlightEvents.h"
#include "game/core/manager/GameManager.h"
#include "game/core/manager/GameManagerExperienceController.h"
#include "game/core/manager/GameManagerTimeController.h"
#include "game/map/locations/LocationEntity.h"
#include "game/map/locations/LocationsController.h"
#include "game/map/popups/RateUsEvents.h"
#include "game/map/scenes/SceneEvents.h"
#include "game/map/world/MapController.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TaskUtilities.h"
#include "platform/runtime/WeakRef.h"
#include "services/core/ServicesManager.h"
#include "services/device/ReviewService.h"
#include "ui/settings/LinkToSocialController.h"

namespace game {

namespace {
constexpr const char* kTag = "[RateUs] ";
}

void RateUsController::Subscribe() {
    if (subscribed_ || !GetEventManager()) return;
    GetEventManager()->Subscribe<SceneLoaded>(this, &RateUsController::OnSceneLoaded);
    subscribed_ = true;
}

void RateUsController::Unsubscribe() {
    if (!subscribed_) return;
    if (GetEventManager()) GetEventManager()->Unsubscribe<SceneLoaded>(this, &RateUsController::OnSceneLoaded);
    subscribed_ = false;
}

void RateUsController::OnSceneLoaded(const SceneLoaded& event) {
    RatePopupModel* model = GetModel();
    if (!model) return;
    if (event.Key == kHomeScene) {
        model->SetHomeVisited(true);
        return;
    }
    if (event.Key != kMapScene || !GetControllersManager()) return;
    auto* map = GetControllersManager()->Get<MapController>();
    if (!map) return;
    const LocationsId id = map->CurrentLocation().LocationsId;
    auto* locations = GetControllersManager()->Get<LocationsController>();
    const LocationEntity* entity = locations ? locations->GetLocationEntity(id) : nullptr;
    CheckAutomaticPopup(id, entity && entity->GetLocationType() == LocationType::EventLocation);
}

void RateUsController::CheckAutomaticPopup(const LocationsId& location, bool isEvent) {
    RatePopupModel* model = GetModel();
    GameManager* manager = GameManager::Instance();
    if (!model || !manager) return;
    if (manager->Experience().Level() < RatePopupModel::kMinimumLevel || !model->HomeVisited() || model->RateGame() ||
        model->ShownCount() > 0)
        return;
    if (location.Id == kHomeScene) {
        Open();
        return;
    }
    if (isEvent) return;
    const std::int64_t now = GameManagerTimeController::CurrentDateTime().Ticks();
    if (now < model->LastLocationShow()) return;
    Open();
    model->SetLastLocationShow(now + RatePopupModel::kLocationInterval.Ticks());
}

void RateUsController::Open() {
    Opened.Invoke();
    if (RatePopupModel* model = GetModel()) {
        model->SetNumberImpressions(model->NumberImpressions() + 1);
        model->SetShownCount(model->ShownCount() + 1);
        platform::Log::Info(std::string(kTag) + "The rate popup opens, impression " +
                                std::to_string(model->NumberImpressions()),
                            this);
    }
}

bool RateUsController::IsRated() const {
    return GetModel() && GetModel()->RateGame();
}

void RateUsController::ClickRate(std::int32_t stars) {
    if (auto* bus = GetEventManager()) {
        bus->Publish(RateUsClickEvent(stars));
        bus->Publish(TutorialStepEvent(static_cast<std::int32_t>(TutorialStepId::RatingWindowInteraction)));
    }
    platform::Log::Info(std::string(kTag) + "Rated " + std::to_string(stars) + " stars", this);
    if (stars < 4) return;
    if (RatePopupModel* model = GetModel()) model->SetRateGame(true);
    platform::FireAndForget(AskForReview(), "RateUsController");
}

platform::Task<void> RateUsController::AskForReview() {
    platform::WeakRef<RateUsController> self(this);
    services::ServicesManager* manager = services::ServicesManager::Instance();
    services::ReviewService* review = manager ? manager->Get<services::ReviewService>() : nullptr;
    if (!review) {
        platform::Log::Error(std::string(kTag) + "No review service", this);
        co_return;
    }
    platform::Log::Info(std::string(kTag) + "A review is asked", this);
    const auto asked = co_await review->RequestReview();
    RateUsController* alive = self.Get();
    if (!alive) co_return;
    if (!asked.IsSuccess) {
        platform::Log::Error(std::string(kTag) + "The review request failed: " + asked.Error, alive);
        co_return;
    }
    if (!asked.Data) {
        platform::Log::Info(std::string(kTag) + "The review is not ready", alive);
        co_return;
    }
    // Looked up again: the services may have gone while the request was answered.
    manager = services::ServicesManager::Instance();
    review = manager ? manager->Get<services::ReviewService>() : nullptr;
    if (!review) co_return;
    const auto shown = co_await review->ShowReview();
    alive = self.Get();
    if (!alive) co_return;
    if (!shown.IsSuccess) {
        platform::Log::Error(std::string(kTag) + "The review failed: " + shown.Error, alive);
        co_return;
    }
    platform::Log::Info(std::string(kTag) + (shown.Data ? "The review was shown" : "The review was not shown"), alive);
    if (RatePopupModel* model = alive->GetModel()) model->SetRateGame(shown.Data);
}

std::string RateUsController::MailTo(const std::string& mailLink, const std::string& text) {
    std::string escaped;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return settings::LinkToSocialController::FormatMail(mailLink, escaped);
}

void RateUsController::OpenMail(const std::string& text) {
    auto* links = GetControllersManager() ? GetControllersManager()->Get<settings::LinkToSocialController>() : nullptr;
    const std::optional<std::string> link = links ? links->MailLink() : std::nullopt;
    if (!link) {
        platform::Log::Warning(std::string(kTag) + "No mail link; the message is not sent", this);
        return;
    }
    platform::Application::OpenURL(MailTo(*link, text));
}

void RateUsController::SendFeedbackMessage(const std::string& text) {
    if (RatePopupModel* model = GetModel()) model->SetRateGame(true);
    OpenMail(text);
}

void RateUsController::SendComplaint(const std::string& text, const RateComplaint& reasons) {
    if (RatePopupModel* model = GetModel()) model->SetRateGame(true);
    if (auto* bus = GetEventManager()) {
        RateUsClickSendInfoEvent sent;
        sent.Dead = reasons.Dead;
        sent.Graphics = reasons.Graphics;
        sent.Price = reasons.Price;
        sent.Bug = reasons.Bug;
        sent.Locations = reasons.Locations;
        sent.Boring = reasons.Boring;
        sent.Message = !text.empty();
        bus->Publish(sent);
    }
    if (!text.empty()) OpenMail(text);
}

}  // namespace game
