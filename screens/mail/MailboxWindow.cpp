/*
 * Keeps one row per gift in step with the mail controller, and shows or hides the mailbox when the
 * state controller says so. Initialize subscribes and then feeds the existing gifts through
 * OnAdded, the same path that later additions take. Rows are matched to gifts by record, not by
 * pointer, so a new entity for a known record reuses its row. Take presses go back to the
 * controller, whose events then update or remove rows. Update runs the countdowns and asks the
 * controller to drop gifts whose time has ended.
 */
#include "screens/mail/MailboxWindow.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "game/core/GameCore.h"
#include "game/items/IItemBase.h"
#include "platform/engine/ObjectApi.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TimeSpan.h"
#include "platform/ui/widgets/Button.h"
#include "services/time/TimeService.h"
#include "ui/windows/WindowEvents.h"

namespace game::mail {
namespace {
// Null while there is no GameCore, so callers test the result before publishing.
framework::EventManager* Bus() {
    GameCore* core = GameCore::Instance();
    return core ? core->Bus() : nullptr;
}
}  // namespace

void MailboxWindow::ListControllerHandlers(framework::ControllerHandlerList& list) {
    list.Add<MailBoxStateController>(*this);
    list.Add<MailController>(*this);
    list.Add<lootbox::ItemsUIEventController>(*this);
}

// Both parts round down: 50 and a half hours give "2d 2h", and 40 minutes give "0d 0h". The modulo
// takes off the hours already counted as days.
std::string MailboxWindow::FormatRemaining(std::int64_t remainingTicks) {
    const std::int64_t days = remainingTicks / platform::TimeSpan::TicksPerDay;
    const std::int64_t hours = remainingTicks / platform::TimeSpan::TicksPerHour % 24;
    return std::to_string(days) + "d " + std::to_string(hours) + "h";
}

std::vector<MailItemView*> MailboxWindow::Rows() const {
    std::vector<MailItemView*> out;
    for (const auto& ref : rows_)
        if (MailItemView* row = ref.Get()) out.push_back(row);
    return out;
}

void MailboxWindow::Initialize() {
    framework::UIPanel::Initialize();
    Subscribe();
    // built_ stays false while there is no controller, so a later Initialize can still build the
    // rows; once set, the list is not walked again.
    if (MailController* mail = Mail(); mail && !built_) {
        built_ = true;
        for (const MailEntityPtr& entity : mail->GetEntities()) OnAdded(entity);
    }
}

void MailboxWindow::Subscribe() {
    framework::UIPanel::Subscribe();
    MailController* mail = Mail();
    MailBoxStateController* state = State();
    // Both controllers are needed before anything is connected; with one missing, listening_ stays
    // false and a later call can try again.
    if (listening_ || !mail || !state) return;
    listening_ = true;
    // The handlers hold a weak reference, so an event that arrives after the window is gone does
    // nothing.
    platform::WeakRef<MailboxWindow> self(this);
    added_ = mail->OnRecordAdded.Connect([self](const MailEntityPtr& e) {
        if (MailboxWindow* window = self.Get()) window->OnAdded(e);
    });
    removed_ = mail->OnRecordRemoved.Connect([self](const MailEntityPtr& e) {
        if (MailboxWindow* window = self.Get()) window->OnRemoved(e);
    });
    updated_ = mail->OnRecordsUpdated.Connect([self](const MailEntityPtr& e) {
        if (MailboxWindow* window = self.Get()) window->OnUpdated(e);
    });
    opened_ = state->OnMailBoxOpen.Connect([self] {
        if (MailboxWindow* window = self.Get()) window->Show();
    });
    closed_ = state->OnMailBoxClose.Connect([self] {
        if (MailboxWindow* window = self.Get()) window->Hide();
    });
    if (platform::Button* button = closeButton.Get()) button->onClick.AddListener({this, &MailboxWindow::Hide});
}

void MailboxWindow::Unsubscribe() {
    framework::UIPanel::Unsubscribe();
    // The connections and the button listener are made together, so one flag covers removing them
    // all.
    if (!listening_) return;
    listening_ = false;
    added_.Disconnect();
    removed_.Disconnect();
    updated_.Disconnect();
    opened_.Disconnect();
    closed_.Disconnect();
    if (platform::Button* button = closeButton.Get()) button->onClick.RemoveListener({this, &MailboxWindow::Hide});
}

void MailboxWindow::Show() {
    SetActive(true);
    if (platform::GameObject* object = companion.Get()) object->SetActive(true);
    // Rows added or updated while the window was inactive skipped this check, so their buttons are
    // brought up to date now.
    RefreshTakeButtons();
    // Remembers whether this call really opens the window: a second Show refreshes the buttons but
    // publishes no second event.
    const bool opening = !shown_;
    shown_ = true;
    if (framework::EventManager* bus = opening ? Bus() : nullptr) bus->Publish(WindowOpenedEvent(kWindowId));
}

// Only a shown window tells the bus it closed.
void MailboxWindow::Hide() {
    SetActive(false);
    if (platform::GameObject* object = companion.Get()) object->SetActive(false);
    const bool closing = shown_;
    // Cleared before publishing, so a Hide called from a handler of the event does not publish
    // again.
    shown_ = false;
    if (framework::EventManager* bus = closing ? Bus() : nullptr) bus->Publish(WindowEvent(kWindowId, ""));
}

MailItemView* MailboxWindow::RowOf(const MailEntity& entity) const {
    // Compares records because the controller may hand over a different entity object for the same
    // gift.
    for (const auto& ref : rows_)
        if (MailItemView* row = ref.Get(); row && row->Entity() && row->Entity()->SameRecord(entity)) return row;
    return nullptr;
}

// Used for new and reused rows alike; the callbacks receive the row's current gift as an argument,
// so they capture just the window.
void MailboxWindow::InitializeRow(MailItemView& row, const MailEntityPtr& entity) {
    platform::WeakRef<MailboxWindow> self(this);
    row.Initialize(
        entity,
        [self](const MailEntityPtr& e) {
            if (MailboxWindow* window = self.Get())
                if (MailController* mail = window->Mail()) mail->TakeItem(e);
        },
        [self](const MailEntityPtr& e, platform::Transform* at) {
            MailboxWindow* window = self.Get();
            auto* items = window ? window->framework::IControllerHandler<lootbox::ItemsUIEventController>::GetController()
                                 : nullptr;
            // A gift that resolves to no item has no name to look up, so its press shows nothing.
            if (items && e->ResultItem()) items->ShowItemDescription(e->ResultItem()->ItemName(), at);
        });
}

void MailboxWindow::OnAdded(const MailEntityPtr& entity) {
    MailController* mail = Mail();
    if (!entity || !mail) return;
    MailItemView* row = RowOf(*entity);
    // A gift without an item is taken out of the controller instead of getting a row.
    if (!entity->ResultItem()) {
        mail->RemoveEntity(entity);
        return;
    }
    // A second addition of the same record refreshes the existing row, so the gift is not listed
    // twice.
    if (row) {
        InitializeRow(*row, entity);
        return;
    }
    MailItemView* original = rowTemplate.Get();
    platform::Transform* parent = rowsParent.Get();
    if (!original || !parent) return;
    MailItemView& made = platform::Instantiate(*original, parent);
    // The latest row goes to the top of the list on screen, while rows_ appends it at the end; the
    // two orders are therefore reversed.
    made.GetTransform().SetAsFirstSibling();
    made.GetGameObject().SetActive(true);
    // The row must hold its gift before UpdateCountdown below, which reads the timer through
    // row.Entity().
    InitializeRow(made, entity);
    rows_.emplace_back(&made);
    UpdateCountdown(made);
    // Skipped while the window is inactive, since Show checks every row anyway.
    if (IsActive()) made.SetFull(!mail->CanTakeOne(entity->Record().Id()));
}

void MailboxWindow::OnRemoved(const MailEntityPtr& entity) {
    if (!entity) return;
    // Searches the references directly instead of using RowOf, because the erase below needs the
    // iterator.
    auto it = std::find_if(rows_.begin(), rows_.end(), [&](const auto& ref) {
        MailItemView* row = ref.Get();
        return row && row->Entity() && row->Entity()->SameRecord(*entity);
    });
    if (it == rows_.end()) {
        platform::Log::Error(kMissingRowError + std::to_string(entity->Record().Id()), this);
        return;
    }
    // Read before the erase, which invalidates the iterator.
    MailItemView* row = it->Get();
    rows_.erase(it);
    platform::Destroy(row->GetGameObject());
}

void MailboxWindow::OnUpdated(const MailEntityPtr& entity) {
    if (!entity) return;
    MailItemView* row = RowOf(*entity);
    if (!row) {
        platform::Log::Error(kNotCreatedError, this);
        return;
    }
    InitializeRow(*row, entity);
    // All rows are checked, not just the updated one, as room for the other gifts may have changed
    // as well.
    if (IsActive()) RefreshTakeButtons();
}

// Returns true just when a set timer has run out. With now at 1000, a timer of 1500 shows the 500
// ticks left and gives false, 1000 clears the text and gives true, and 0 clears it and gives
// false.
bool MailboxWindow::UpdateCountdown(MailItemView& row) {
    const MailEntityPtr& entity = row.Entity();
    // Without a known time nothing can be judged as ended, so the row keeps its present text.
    if (!entity || !services::TimeService::HasTime()) return false;
    const std::int64_t timer = entity->Record().Timer();
    const std::int64_t now = services::TimeService::UtcNow().Ticks();
    if (timer > now) {
        row.SetTimer(FormatRemaining(timer - now));
        return false;
    }
    // Blank text makes the row hide its countdown object.
    row.SetTimer("");
    return timer > 0;
}

void MailboxWindow::Update() {
    // The end is just noted during the loop and acted on afterwards, because removing a gift
    // destroys its row while the loop still holds plain pointers. The call stands left of the "or"
    // so that every timed row is updated even after one has ended.
    bool ended = false;
    for (MailItemView* row : Rows())
        if (row->Entity() && row->Entity()->StateTimer()) ended = UpdateCountdown(*row) || ended;
    // The controller removes every ended gift; each removal takes its row.
    if (ended)
        if (MailController* mail = Mail()) mail->RemoveExpired();
}

void MailboxWindow::RefreshTakeButtons() {
    MailController* mail = Mail();
    if (!mail) return;
    // Room is asked for each gift on its own, so one row can be full while another can still be
    // taken.
    for (MailItemView* row : Rows())
        if (row->Entity()) row->SetFull(!mail->CanTakeOne(row->Entity()->Record().Id()));
}

}  // namespace game::mail
