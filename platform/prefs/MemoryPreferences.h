#pragma once
// A preferences store that lives and dies with the process: the test fixtures'
// store. Save always succeeds and only clears the pending changes.

#include "platform/prefs/PreferencesStore.h"

namespace platform {

class MemoryPreferences final : public PreferencesStore {
protected:
    PreferenceTable& Table() override { return table_; }
    const PreferenceTable& Table() const override { return table_; }
    bool Commit() override { return true; }

private:
    PreferenceTable table_;
};

}  // namespace platform
