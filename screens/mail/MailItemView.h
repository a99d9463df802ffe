#pragma once
// One row of the mailbox window: the gift's icon (also the info button), name,
// description, "x" + count, an optional countdown, the full label and the
// take button, which carries the tutorial target "Mail/MailItem_" + the
// item's name.

#include <functional>
#include <string>

#include "game/loot/mail/MailEntity.h"
#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"

namespace platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game::mail {

class MailItemView : public platform::Behaviour {
    HF_TYPE_BODY(MailItemView)
public:
    static constexpr const char* kTutorialKeyPrefix = "Mail/MailItem_";
    using TakeCallback = std::function<void(const MailEntityPtr&)>;
    using InfoCallback = std::function<void(const MailEntityPtr&, platform::Transform*)>;

    void Initialize(MailEntityPtr entity, TakeCallback take, InfoCallback info);
    void SetTimer(const std::string& text);
    void SetFull(bool full);

    const MailEntityPtr& Entity() const { return entity_; }
    bool Full() const { return full_; }

    platform::WeakRef<platform::Image> icon;
    platform::WeakRef<platform::Text> countText;
    platform::WeakRef<platform::Text> nameText;
    platform::WeakRef<platform::Text> descriptionText;
    platform::WeakRef<platform::GameObject> countdown;
    platform::WeakRef<platform::Text> countdownText;
    platform::WeakRef<platform::GameObject> fullLabel;
    platform::WeakRef<platform::Button> takeButton;

    void Awake() override;

private:
    void Create();
    void Take();
    void Info();

    MailEntityPtr entity_;
    TakeCallback take_;
    InfoCallback info_;
    bool full_ = false;
    bool created_ = false;
};
HF_TYPE(MailItemView, "Scripts.Mail.View.MailItemView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(MailItemView, icon, countText, nameText, descriptionText, countdown, countdownText, fullLabel, takeButton)

}  // namespace game::mail
