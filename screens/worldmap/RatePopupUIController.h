#pragma once
// The rate popup: five stars and a rate button first; after the rating, for
// one to three stars a complaint form (six reasons and a text of up to 500
// characters), for four or five stars, once the game counts as rated, a
// message form (up to 1,500 characters); otherwise it closes. Send hands the
// open form to the controller and closes. It opens on the controller's
// Opened; its target object is the popup's root. The reasons and texts stay
// between openings.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/views/UIPanel.h"
#include "game/map/popups/RateUsController.h"
#include "platform/codec/Record.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localize.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/InputField.h"
#include "platform/ui/widgets/Text.h"
#include "platform/ui/widgets/Toggle.h"
#include "screens/worldmap/StarRateView.h"

namespace game::worldmap {

class RatePopupUIController : public framework::UIPanel, public framework::IControllerHandler<RateUsController> {
    HF_TYPE_BODY(RatePopupUIController)
public:
    static constexpr std::size_t kComplaintLimit = 500;
    static constexpr std::size_t kMessageLimit = 1500;

    void ListControllerHandlers(framework::ControllerHandlerList& list) override {
        list.Add<RateUsController>(*this);
    }

    platform::WeakRef<platform::Localize> headerLabel;
    platform::WeakRef<platform::Localize> messageLabel;
    platform::WeakRef<platform::Button> closeButton;
    // Shown on the first page only.
    platform::WeakRef<platform::Button> closeButtonFirstPage;
    platform::WeakRef<platform::Button> rateButton;
    std::vector<platform::WeakRef<StarRateView>> stars;
    platform::WeakRef<platform::GameObject> starsBlock;
    platform::WeakRef<platform::GameObject> complaintBlock;
    platform::WeakRef<platform::Toggle> deadToggle;
    platform::WeakRef<platform::Toggle> graphicsToggle;
    platform::WeakRef<platform::Toggle> priceToggle;
    platform::WeakRef<platform::Toggle> bugToggle;
    platform::WeakRef<platform::Toggle> locationsToggle;
    platform::WeakRef<platform::Toggle> boringToggle;
    platform::WeakRef<platform::InputField> complaintInput;
    platform::WeakRef<platform::Text> complaintCounter;
    platform::WeakRef<platform::GameObject> messageBlock;
    platform::WeakRef<platform::InputField> messageInput;
    platform::WeakRef<platform::Text> messageCounter;
    platform::WeakRef<platform::Button> sendButton;

    void OpenHandler();
    void StarClicked(std::int32_t index);
    void Rate();
    void Send();
    void Close();
    void ComplaintChanged(std::string text);
    void MessageChanged(std::string text);
    void DeadChanged(bool on);
    void GraphicsChanged(bool on);
    void PriceChanged(bool on);
    void BugChanged(bool on);
    void LocationsChanged(bool on);
    void BoringChanged(bool on);

    std::int32_t Selected() const { return selected_; }
    bool MessageFormOpen() const { return messageFormOpen_; }
    const RateComplaint& Reasons() const { return reasons_; }

    // Characters, not bytes, of a UTF-8 text.
    static std::size_t Length(const std::string& text);

protected:
    void Subscribe() override;
    void Unsubscribe() override;

private:
    void OpenComplaintForm();
    void OpenMessageForm();
    void UpdateComplaintSend();
    static void Show(const platform::WeakRef<platform::GameObject>& object, bool shown);
    template <class T>
    static void Show(const platform::WeakRef<T>& component, bool shown) {
        if (T* c = component.Get()) c->GetGameObject().SetActive(shown);
    }
    static void SetTerm(const platform::WeakRef<platform::Localize>& label, const char* term);

    std::int32_t selected_ = 0;
    RateComplaint reasons_;
    bool messageFormOpen_ = false;
    bool subscribed_ = false;
};
HF_TYPE(RatePopupUIController, "Scripts.Map.RatePopupController.RatePopupUIController", HF_BASES(framework::UIPanel),
        .module = "Game")
HF_RECORD_DERIVED(RatePopupUIController, framework::UIPanel, headerLabel, messageLabel, closeButton,
                  closeButtonFirstPage, rateButton, stars, starsBlock, complaintBlock, deadToggle, graphicsToggle,
                  priceToggle, bugToggle, locationsToggle, boringToggle, complaintInput, complaintCounter,
                  messageBlock, messageInput, messageCounter, sendButton)

}  // namespace game::worldmap
