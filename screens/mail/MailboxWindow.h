#pragma once
// The mailbox window: one row per live gift, newest on top, following the mail
// controller's events even while hidden (the component's own object stays
// active; the panel object it shows and hides is another). Timed rows count
// down every frame as "<days>d <hours>h"; a gift that ends leaves the mail and
// its row. Whenever the window shows, every take button is enabled exactly
// when the bag has room for one unit of its item.

#include <string>
#include <vector>

#include "framework/views/IControllerHandler.h"
#include "framework/views/UIPanel.h"
#include "game/loot/mail/MailBoxStateController.h"
#include "game/loot/mail/MailController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "game/monetisation/rewards/views/ItemsUIEventController.h"
#include "screens/mail/MailItemView.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace game::mail {

class MailboxWindow : public framework::UIPanel,
                      public framework::IControllerHandler<MailBoxStateController>,
                      public framework::IControllerHandler<MailController>,
                      public framework::IControllerHandler<lootbox::ItemsUIEventController> {
    HF_TYPE_BODY(MailboxWindow)
public:
    static constexpr const char* kMissingRowError = "Now View Found ";
    static constexpr const char* kNotCreatedError = "View Not Created Yet!";
    // The id the window opens and closes with on the bus, as the other windows do.
    static constexpr const char* kWindowId = "Mailbox";

    void ListControllerHandlers(framework::ControllerHandlerList& list) override;

    void Show();
    void Hide();
    // The rows, in creation order.
    std::vector<MailItemView*> Rows() const;
    // "2d 5h" for 2 days 5 hours and some minutes left.
    static std::string FormatRemaining(std::int64_t remainingTicks);

    platform::WeakRef<MailItemView> rowTemplate;
    platform::WeakRef<platform::Button> closeButton;
    platform::WeakRef<platform::Transform> rowsParent;
    platform::WeakRef<platform::GameObject> companion;

    void Update() override;

protected:
    // Builds the rows of the gifts already in the mail and subscribes.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    MailController* Mail() const { return framework::IControllerHandler<MailController>::GetController(); }
    MailBoxStateController* State() const {
        return framework::IControllerHandler<MailBoxStateController>::GetController();
    }
    MailItemView* RowOf(const MailEntity& entity) const;
    void OnAdded(const MailEntityPtr& entity);
    void OnRemoved(const MailEntityPtr& entity);
    void OnUpdated(const MailEntityPtr& entity);
    void InitializeRow(MailItemView& row, const MailEntityPtr& entity);
    // True when the row's gift has ended.
    bool UpdateCountdown(MailItemView& row);
    void RefreshTakeButtons();

    std::vector<platform::WeakRef<MailItemView>> rows_;
    platform::Connection added_, removed_, updated_, opened_, closed_;
    bool listening_ = false;
    bool built_ = false;
    bool shown_ = false;
};
HF_TYPE(MailboxWindow, "Scripts.Mail.View.MailboxWindow", HF_BASES(framework::UIPanel), .module = "Game")
HF_RECORD_DERIVED(MailboxWindow, framework::UIPanel, rowTemplate, closeButton, rowsParent, companion)

}  // namespace game::mail
