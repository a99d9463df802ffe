/*
 * Keeps one process-wide flag, false until set; ScopedPromptAvailability saves the old value and
 * restores it, so nested scopes must end in reverse order.
 */
#include "platform/device/PromptAvailability.h"

namespace platform {

namespace {
bool gPlayerCanAnswer = false;
}  // namespace

bool PromptAvailability::PlayerCanAnswer() { return gPlayerCanAnswer; }
void PromptAvailability::SetPlayerCanAnswer(bool value) { gPlayerCanAnswer = value; }

ScopedPromptAvailability::ScopedPromptAvailability(bool playerCanAnswer) : previous_(gPlayerCanAnswer) {
    gPlayerCanAnswer = playerCanAnswer;
}
ScopedPromptAvailability::~ScopedPromptAvailability() { gPlayerCanAnswer = previous_; }

}  // namespace platform
