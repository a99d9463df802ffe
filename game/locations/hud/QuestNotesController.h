#pragma once
// The least of the quest notes a letter needs: the notes counter and the
// signal that tells the quest window a note arrived.

#include <cstdint>

#include "platform/runtime/Event.h"

namespace game {

class QuestNotesController {
public:
    static std::int32_t NotesCount() { return count_; }
    static platform::Event<>& NoteArrived() {
        static platform::Event<> event;
        return event;
    }
    static void AddNote() {
        ++count_;
        NoteArrived()();
    }
    static void ResetForTests() { count_ = 0; }

private:
    static inline std::int32_t count_ = 0;
};

} // namespace game
