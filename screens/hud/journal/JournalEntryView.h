#pragma once
// Shows one journal entry: its title, description and NPC name (each the
// translation of its term, or the term itself when it has none), the
// portrait when the entry has one, and "Chapter N" in its chapter texts.

#include <vector>

#include "platform/codec/Record.h"
#include "platform/engine/Behaviour.h"
#include "platform/runtime/TypeInfo.h"
#include "platform/runtime/WeakRef.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Text.h"
#include "screens/hud/journal/JournalEntry.h"

namespace game::hud {

class JournalEntryView : public platform::Behaviour {
    HF_TYPE_BODY(JournalEntryView)
public:
    platform::WeakRef<platform::Text> title;
    platform::WeakRef<platform::Text> description;
    platform::WeakRef<platform::Text> npcName;  // optional
    std::vector<platform::WeakRef<platform::Text>> chapterTexts;
    platform::WeakRef<platform::Image> icon;  // optional

    void Initialize(const JournalEntry& entry, int number);
};
HF_TYPE(JournalEntryView, "Survival.UI.Journal.JournalEntryView", HF_BASES(platform::Behaviour), .module = "Game")
HF_RECORD(JournalEntryView, title, description, npcName, chapterTexts, icon)

}  // namespace game::hud
