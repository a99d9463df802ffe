#include "game/monetisation/crosspromo/CrossPromoController.h"

#include "platform/engine/Application.h"
#include "platform/net/WebRequest.h"
#include "platform/runtime/Log.h"

namespace game::monetisation {

CrossPromoController::CrossPromoController() = default;
CrossPromoController::~CrossPromoController() = default;

platform::DateTime CrossPromoController::StartTime() {
    return platform::DateTime::ParseExact(kStart, kDateFormat);
}

platform::DateTime CrossPromoController::EndTime() {
    return platform::DateTime::ParseExact(kEnd, kDateFormat);
}

bool CrossPromoController::InWindow(platform::DateTime now) {
    return StartTime() < now && now < EndTime();
}

std::string CrossPromoController::PromotionULR() const {
    return storeHost + kDetailsPath + "?id=" + kPromotedIdentifier;
}

void CrossPromoController::OpenStorePage() {
    if (!platform::Application::OpenURL(PromotionULR()))
        platform::Log::Warning("[CrossPromo] The store page \"" + PromotionULR() + "\" was not opened");
}

void CrossPromoController::NotifyActive() {
    if (!isChecked_ || OnActiveChanged.Count() == 0) return;
    OnActiveChanged.Invoke(InWindow(platform::DateTime::Now()));
}

void CrossPromoController::Initialize() {
    SceneController::Initialize();
    if (platform::Application::identifier() == kPromotedIdentifier) return;
    request_ = platform::WebRequest::Get(PromotionULR());
    request_->SendWebRequest();
}

void CrossPromoController::Update() {
    if (!request_ || !request_->isDone()) return;
    OnCheckDone();
}

void CrossPromoController::OnCheckDone() {
    const std::unique_ptr<platform::WebRequest> done = std::move(request_);
    isChecked_ = done->result() == platform::WebRequest::Result::Success;
    if (!isChecked_)
        platform::Log::Info("[CrossPromo] The store page did not answer (" + done->error() + "); the promotion stays hidden");
    NotifyActive();
}

}  // namespace game::monetisation
