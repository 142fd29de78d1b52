// A phrase file of arbitrary bytes in the phrase folder: read with the shipped phrase files' rules;
// whatever it holds, a bad file or entry is an error line and the rest is kept.
#include <cstdint>

#include "fuzz_temp_file.h"
#include "platform/core/log.h"
#include "platform/localization/phrase_book.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Platform::Log::SetEcho(false), true);
    (void)quiet;
    Fuzz::WriteInput("game.json", data, size);
    const Platform::PhraseBook book = Platform::PhraseBook::LoadFolder(Fuzz::Folder());
    (void)book.Find(Platform::Language::English, "SCORE");
    (void)book.Find(Platform::Language::Chinese, "SCORE");
    Platform::Log::Clear();
    return 0;
}
