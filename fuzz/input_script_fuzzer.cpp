// The input script and recording reader on arbitrary text: every line kind, a recording's run
// settings, its stored settings (JSON) and its end; a bad line is an error, never a crash.
#include <cstdint>
#include <string_view>

#include "app/input_script.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (Platform::Log::SetEcho(false), true);
    (void)quiet;
    if (size > App::kMaxScriptBytes) return 0;
    const App::InputScript script = App::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)script.hasQuit();
    (void)script.steppedFrames();
    Platform::Log::Clear();
    return 0;
}
