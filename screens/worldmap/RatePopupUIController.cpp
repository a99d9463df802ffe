#include "screens/worldmap/RatePopupUIController.h"

namespace game::worldmap {

namespace {
constexpr const char* kLabelStart = "RateGame_Popup/Label_Start";
constexpr const char* kLabelFeedback = "RateGame_Popup/Label_Feedback";
constexpr const char* kLabelBad = "RateGame_Popup/Label_Bad";
constexpr const char* kBadText = "RateGame_Popup/Bad_Text";
constexpr const char* kGoodText = "RateGame_Popup/Good_Text";

std::string Counter(std::size_t length, std::size_t limit) {
    return std::to_string(length) + "/" + std::to_string(limit);
}
}  // namespace

std::size_t RatePopupUIController::Length(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

void RatePopupUIController::Show(const platform::WeakRef<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

void RatePopupUIController::SetTerm(const platform::WeakRef<platform::Localize>& label, const char* term) {
    if (platform::Localize* l = label.Get()) l->SetTerm(term);
}

void RatePopupUIController::Subscribe() {
    framework::UIPanel::Subscribe();
    RateUsController* controller = GetController();
    if (subscribed_ || !controller) return;
    controller->Opened.Add({this, &RatePopupUIController::OpenHandler});
    if (auto* b = closeButton.Get()) b->onClick.AddListener({this, &RatePopupUIController::Close});
    if (auto* b = closeButtonFirstPage.Get()) b->onClick.AddListener({this, &RatePopupUIController::Close});
    if (auto* b = rateButton.Get()) b->onClick.AddListener({this, &RatePopupUIController::Rate});
    if (auto* b = sendButton.Get()) b->onClick.AddListener({this, &RatePopupUIController::Send});
    for (const auto& star : stars)
        if (StarRateView* s = star.Get()) s->Clicked.Add({this, &RatePopupUIController::StarClicked});
    if (auto* t = deadToggle.Get()) t->onValueChanged.AddListener({this, &RatePopupUIController::DeadChanged});
    if (auto* t = graphicsToggle.Get()) t->onValueChanged.AddListener({this, &RatePopupUIController::GraphicsChanged});
    if (auto* t = priceToggle.Get()) t->onValueChanged.AddListener({this, &RatePopupUIController::PriceChanged});
    if (auto* t = bugToggle.Get()) t->onValueChanged.AddListener({this, &RatePopupUIController::BugChanged});
    if (auto* t = locationsToggle.Get())
        t->onValueChanged.AddListener({this, &RatePopupUIController::LocationsChanged});
    if (auto* t = boringToggle.Get()) t->onValueChanged.AddListener({this, &RatePopupUIController::BoringChanged});
    if (auto* f = complaintInput.Get())
        f->onValueChanged.AddListener({this, &RatePopupUIController::ComplaintChanged});
    if (auto* f = messageInput.Get()) f->onValueChanged.AddListener({this, &RatePopupUIController::MessageChanged});
    subscribed_ = true;
}

void RatePopupUIController::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    if (!subscribed_) return;
    if (RateUsController* controller = GetController())
        controller->Opened.Remove({this, &RatePopupUIController::OpenHandler});
    if (auto* b = closeButton.Get()) b->onClick.RemoveListener({this, &RatePopupUIController::Close});
    if (auto* b = closeButtonFirstPage.Get()) b->onClick.RemoveListener({this, &RatePopupUIController::Close});
    if (auto* b = rateButton.Get()) b->onClick.RemoveListener({this, &RatePopupUIController::Rate});
    if (auto* b = sendButton.Get()) b->onClick.RemoveListener({this, &RatePopupUIController::Send});
    for (const auto& star : stars)
        if (StarRateView* s = star.Get()) s->Clicked.Remove({this, &RatePopupUIController::StarClicked});
    if (auto* t = deadToggle.Get()) t->onValueChanged.RemoveListener({this, &RatePopupUIController::DeadChanged});
    if (auto* t = graphicsToggle.Get())
        t->onValueChanged.RemoveListener({this, &RatePopupUIController::GraphicsChanged});
    if (auto* t = priceToggle.Get()) t->onValueChanged.RemoveListener({this, &RatePopupUIController::PriceChanged});
    if (auto* t = bugToggle.Get()) t->onValueChanged.RemoveListener({this, &RatePopupUIController::BugChanged});
    if (auto* t = locationsToggle.Get())
        t->onValueChanged.RemoveListener({this, &RatePopupUIController::LocationsChanged});
    if (auto* t = boringToggle.Get()) t->onValueChanged.RemoveListener({this, &RatePopupUIController::BoringChanged});
    if (auto* f = complaintInput.Get())
        f->onValueChanged.RemoveListener({this, &RatePopupUIController::ComplaintChanged});
    if (auto* f = messageInput.Get())
        f->onValueChanged.RemoveListener({this, &RatePopupUIController::MessageChanged});
    subscribed_ = false;
}

void RatePopupUIController::OpenHandler() {
    Show(sendButton, false);
    Show(rateButton, true);
    if (auto* b = rateButton.Get()) b->SetInteractable(false);
    Show(closeButtonFirstPage, true);
    Show(starsBlock, true);
    Show(complaintBlock, false);
    Show(messageBlock, false);
    SetTerm(messageLabel, kLabelStart);
    SetTerm(headerLabel, kLabelFeedback);
    selected_ = 0;
    for (const auto& star : stars)
        if (StarRateView* s = star.Get()) s->SetActive(false);
    SetActive(true);
}

void RatePopupUIController::StarClicked(std::int32_t index) {
    selected_ = index;
    if (auto* b = rateButton.Get()) b->SetInteractable(true);
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (StarRateView* s = stars[i].Get()) s->SetActive(static_cast<std::int32_t>(i) <= index);
    SetTerm(messageLabel, index < 3 ? kBadText : kGoodText);
}

void RatePopupUIController::Rate() {
    RateUsController* controller = GetController();
    if (!controller) return;
    controller->ClickRate(selected_ + 1);
    if (selected_ < 3)
        OpenComplaintForm();
    else if (controller->IsRated())
        OpenMessageForm();
    else
        Close();
}

void RatePopupUIController::OpenComplaintForm() {
    Show(closeButtonFirstPage, false);
    Show(starsBlock, false);
    Show(complaintBlock, true);
    Show(sendButton, true);
    if (auto* b = sendButton.Get()) b->SetInteractable(false);
    if (auto* t = complaintCounter.Get()) t->SetText(Counter(0, kComplaintLimit));
    SetTerm(headerLabel, kLabelBad);
    messageFormOpen_ = false;
}

void RatePopupUIController::OpenMessageForm() {
    if (auto* t = messageCounter.Get()) t->SetText(Counter(0, kMessageLimit));
    SetTerm(headerLabel, kLabelFeedback);
    Show(closeButtonFirstPage, false);
    Show(rateButton, false);
    Show(starsBlock, false);
    Show(messageBlock, true);
    Show(sendButton, true);
    if (auto* b = sendButton.Get()) b->SetInteractable(false);
    messageFormOpen_ = true;
}

void RatePopupUIController::UpdateComplaintSend() {
    const std::string text = complaintInput.Get() ? complaintInput.Get()->GetText() : std::string();
    const bool any = reasons_.Dead || reasons_.Graphics || reasons_.Price || reasons_.Bug || reasons_.Locations ||
                     reasons_.Boring || !text.empty();
    if (auto* b = sendButton.Get()) b->SetInteractable(any);
}

void RatePopupUIController::ComplaintChanged(std::string text) {
    UpdateComplaintSend();
    if (auto* t = complaintCounter.Get()) t->SetText(Counter(Length(text), kComplaintLimit));
}

void RatePopupUIController::MessageChanged(std::string text) {
    if (auto* b = sendButton.Get()) b->SetInteractable(!text.empty());
    if (auto* t = messageCounter.Get()) t->SetText(Counter(Length(text), kMessageLimit));
}

void RatePopupUIController::DeadChanged(bool on) {
    reasons_.Dead = on;
    UpdateComplaintSend();
}
void RatePopupUIController::GraphicsChanged(bool on) {
    reasons_.Graphics = on;
    UpdateComplaintSend();
}
void RatePopupUIController::PriceChanged(bool on) {
    reasons_.Price = on;
    UpdateComplaintSend();
}
void RatePopupUIController::BugChanged(bool on) {
    reasons_.Bug = on;
    UpdateComplaintSend();
}
void RatePopupUIController::LocationsChanged(bool on) {
    reasons_.Locations = on;
    UpdateComplaintSend();
}
void RatePopupUIController::BoringChanged(bool on) {
    reasons_.Boring = on;
    UpdateComplaintSend();
}

void RatePopupUIController::Send() {
    if (RateUsController* controller = GetController()) {
        if (messageFormOpen_)
            controller->SendFeedbackMessage(messageInput.Get() ? messageInput.Get()->GetText() : std::string());
        else
            controller->SendComplaint(complaintInput.Get() ? complaintInput.Get()->GetText() : std::string(), reasons_);
    }
    Close();
}

void RatePopupUIController::Close() { SetActive(false); }

}  // namespace game::worldmap
