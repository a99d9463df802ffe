// The saved snapshot of the preference tables ("game.sav"): compressed or
// plain XML. What reads is put into the tables, and written and read back to
// the same text.
#include <cstddef>
#include <cstdint>

#include "game/core/prefs/DataPlayerPrefs.h"
#include "game/core/prefs/PrefsStore.h"
#include "game/core/prefs/PrefsTables.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto snapshot = game::DataPlayerPrefs::CreateFromXML(fuzz::Text(data, size));
    if (!snapshot) return 0;
    const std::string written = snapshot->SerializeToXML();
    const auto again = game::DataPlayerPrefs::CreateFromXML(written);
    HF_FUZZ_CHECK(again.has_value());
    HF_FUZZ_CHECK(again->SerializeToXML() == written);

    game::PrefsTables tables;
    game::PrefsStore::ScopedBinding binding(tables);
    if (snapshot->RewritePlayerPerfs()) (void)game::DataPlayerPrefs::CreateCurrentState().SerializeToXML();
    return 0;
}
