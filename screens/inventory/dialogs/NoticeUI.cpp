/*
 * Keeps the list of notices: a new one is announced to listeners, painted into a pooled row and
 * put at the front of the container. messages_ holds the rows from oldest to newest, so the row to
 * push out is at its front. Update counts the rows down and hides the expired ones, while only the
 * cap in AddMessage sends a row back to the pool, after its hide clip. The short AddMessage
 * overloads all end in the one that takes a whole notice.
 */
#include "screens/inventory/dialogs/NoticeUI.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/widgets/ScrollRect.h"
#include "services/time/TimeService.h"
#include "ui/audio/AudioManager.h"
#include "screens/inventory/EngineOwned.h"
#include "screens/inventory/dialogs/NoticeMessageUI.h"
#include "ui/windows/UIWindowUtility.h"

namespace game::inventory {
namespace {

struct NoticeSlot {
    platform::WeakRef<NoticeUI> last;
};

}  // namespace

NoticeUI::NoticeUI() { messages_.reserve(8); }
NoticeUI::~NoticeUI() = default;

NoticeUI* NoticeUI::instance() { return EngineOwned<NoticeSlot>().last.Get(); }

// The list that wakes last replaces the one before it as the instance.
void NoticeUI::Awake() { EngineOwned<NoticeSlot>().last = this; }

// Returns null while there is no row template; AddMessage then adds no row, though its listeners
// have already been called.
general::ComponentPool<NoticeMessageUI>* NoticeUI::RowPool() {
    // Made with the first notice, so that a list that never shows one makes no rows.
    if (!pool_)
        if (NoticeMessageUI* row = noticeRowTemplate.Get())
            pool_ = std::make_unique<general::ComponentPool<NoticeMessageUI>>(*row, maxMessages);
    return pool_.get();
}

std::vector<NoticeMessageUI*> NoticeUI::Messages() const {
    std::vector<NoticeMessageUI*> rows;
    for (const auto& weak : messages_)
        if (NoticeMessageUI* row = weak.Get()) rows.push_back(row);
    return rows;
}

void NoticeUI::AddMessage(const InventoryNoticeMessage& message) {
    // Raised before the empty check, so listeners also hear of notices that get no row.
    OnNewMessage.Invoke(message, message.lastParameters());
    if (message.message().empty()) return;
    platform::ScrollRect* scroll = scrollRect.Get();
    // Read before the new row changes the content's height; a view within 5% of position 0 is put
    // back to 0 at the end.
    const bool atEnd = scroll && scroll->VerticalNormalizedPosition() < 0.05f;
    if (general::ComponentPool<NoticeMessageUI>* rows = RowPool()) {
        if (NoticeMessageUI* row = rows->Get()) {
            if (platform::RectTransform* parent = container.Get()) {
                row->GetTransform().SetParent(&parent->GetTransform(), false);
                row->GetTransform().SetSiblingIndex(0);
            }
            windows::UIUtility::ResetTransform(row->GetTransform());
            row->Repaint(message);
            if (newMessageAudio) audio::AudioManager::PlayClip(newMessageAudio);
            messages_.emplace_back(row);
        }
    }
    // Rows destroyed with their scene no longer count.
    std::erase_if(messages_, [](const platform::WeakRef<NoticeMessageUI>& row) { return !row; });
    // A call adds at most one row, so dropping one is enough: with a cap of 50, the 51st row
    // pushes out the first.
    if (static_cast<int>(messages_.size()) > maxMessages) {
        // Not null, because the dead rows were erased just above.
        NoticeMessageUI* oldest = messages_.front().Get();
        StartRoutine(ReturnToPool(oldest, oldest->HideLength()));
        oldest->Hide();
        messages_.erase(messages_.begin());
    }
    if (atEnd) scroll->SetVerticalNormalizedPosition(0);
}

void NoticeUI::AddMessage(const std::string& message, NoticeDuration duration) { AddMessage(message, duration, {}); }

void NoticeUI::AddMessage(const std::string& message, NoticeDuration duration, std::vector<std::string> parameters) {
    AddMessage("", message, duration, std::move(parameters));
}

void NoticeUI::AddMessage(const std::string& title, const std::string& message, NoticeDuration duration,
                          std::vector<std::string> parameters) {
    // Notices made from plain text are white and stamped with the current service time.
    AddMessage(InventoryNoticeMessage(title, message, duration, {1, 1, 1, 1}, services::TimeService::NowMs(),
                                      std::move(parameters)));
}

void NoticeUI::SetPosition(platform::Vector3 position) {
    platform::Transform& transform = GetTransform();
    // A UI list's place comes from its anchored position at every layout pass,
    // so the move is made there; a plain transform is moved directly.
    auto* rect = GetGameObject().GetComponent<platform::RectTransform>();
    platform::Transform* parent = transform.Parent();
    if (!rect || !parent) {
        transform.SetPosition(position);
        return;
    }
    // The offset is taken before the transform moves, and in the parent's space: under a parent
    // scaled by 2, a move of 10 world units changes the anchored position by 5.
    const platform::Vector3 local = parent->InverseTransformVector(position - transform.Position());
    rect->anchoredPosition = rect->anchoredPosition + platform::Vector2(local.x, local.y);
    transform.SetPosition(position);
}

void NoticeUI::SetAnchoredPosition(platform::Vector2 position) {
    if (auto* rect = GetGameObject().GetComponent<platform::RectTransform>()) rect->anchoredPosition = position;
}

void NoticeUI::Update() {
    if (!updateTimers) return;
    const float delta = platform::Time::deltaTime();
    // Messages() returns a separate list of the live rows, so a destroyed row is skipped here.
    for (NoticeMessageUI* row : Messages()) {
        row->remaining -= delta;
        if (row->remaining < 0) row->Hide();
    }
}

platform::Routine NoticeUI::ReturnToPool(platform::WeakRef<NoticeMessageUI> row, float seconds) {
    co_await platform::WaitSeconds(seconds);
    // The row may have been destroyed during the wait, so it is looked up again.
    if (NoticeMessageUI* alive = row.Get(); alive && pool_) pool_->Destroy(alive);
}

}  // namespace game::inventory
