#pragma once
// The count of lore notes the player has found, kept in the preferences
// store so it survives restarts; it only grows.

#include <cstdint>

#include "framework/models/SceneModel.h"
#include "platform/runtime/TypeInfo.h"

namespace game {

class NoteModel : public framework::SceneModel {
    HF_TYPE_BODY(NoteModel)
public:
    static constexpr const char* kCounterKey = "NotesCounter";

    std::int32_t CountNote() const;
    void SetCountNote(std::int32_t count);
};
HF_TYPE(NoteModel, "Patterns.Scripts.AllQuestWindows.DailyTaskNoteWindow.NoteWindow.NoteModel",
        HF_BASES(framework::SceneModel), .module = "Game")

}  // namespace game
