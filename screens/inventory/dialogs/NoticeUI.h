#pragma once
// The list of notices: the newest row on top, each row fading after its
// duration, at most maxMessages rows listed. The row pushed out by a new one
// is hidden at once and goes back to the pool after its hide clip. Rows that
// have faded stay listed (and count towards the cap) until pushed out.
// Rows are pooled: maxMessages of them are made with the first notice.

#include <memory>
#include <string>
#include <vector>

#include "game/items/catalogue/LangDatabase.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "ui/general/pools/ObjectPools.h"

namespace platform {
class RectTransform;
class ScrollRect;
}
namespace game::audio {
struct AudioClipInfo;
}

namespace game::inventory {

class NoticeMessageUI;

class NoticeUI : public platform::Behaviour {
    HF_TYPE_BODY(NoticeUI)
public:
    NoticeUI();
    ~NoticeUI() override;

    // The list created last, while it lives.
    static NoticeUI* instance();

    platform::Event<const InventoryNoticeMessage&, const std::vector<std::string>&> OnNewMessage{
        platform::EventErrorPolicy::LogAndContinue};
    platform::WeakRef<NoticeMessageUI> noticeRowTemplate;
    platform::WeakRef<platform::RectTransform> container;
    platform::WeakRef<platform::ScrollRect> scrollRect;
    std::shared_ptr<audio::AudioClipInfo> newMessageAudio;
    int maxMessages = 50;
    bool updateTimers = true;

    void AddMessage(const InventoryNoticeMessage& message);
    void AddMessage(const std::string& message, NoticeDuration duration);
    void AddMessage(const std::string& message, NoticeDuration duration, std::vector<std::string> parameters);
    void AddMessage(const std::string& title, const std::string& message, NoticeDuration duration,
                    std::vector<std::string> parameters);
    void SetPosition(platform::Vector3 position);
    void SetAnchoredPosition(platform::Vector2 position);

    // The rows listed, oldest first.
    std::vector<NoticeMessageUI*> Messages() const;
    general::ComponentPool<NoticeMessageUI>* Pool() const { return pool_.get(); }

    void Awake() override;
    void Update() override;

private:
    general::ComponentPool<NoticeMessageUI>* RowPool();
    platform::Routine ReturnToPool(platform::WeakRef<NoticeMessageUI> row, float seconds);

    std::vector<platform::WeakRef<NoticeMessageUI>> messages_;
    std::unique_ptr<general::ComponentPool<NoticeMessageUI>> pool_;
};
HF_TYPE(NoticeUI, "Tessary.Inventory.UI.NoticeUI", HF_BASES(platform::Behaviour))
HF_RECORD(NoticeUI, noticeRowTemplate, container, scrollRect, maxMessages, updateTimers)

}  // namespace game::inventory
