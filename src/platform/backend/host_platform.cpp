#include "platform/backend/host_platform.h"

#include <cstdio>
#include <memory>
#include <utility>

#include "platform/storage/data_folder.h"
#include "platform/storage/settings_database.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page (web/page.js) defines these on the Module object; a page without them is no error.
EM_JS(void, PocketPagePersist, (), { if (Module.pocketPersist) Module.pocketPersist(); });
EM_JS(void, PocketPageFirstFrame, (), { if (Module.pocketFirstFrame) Module.pocketFirstFrame(); });
EM_JS(void, PocketPageDownload, (const char* path), {
    if (Module.pocketDownload) Module.pocketDownload(UTF8ToString(path));
});

namespace {
Platform::PageQuery& PageAnswerer() {
    static Platform::PageQuery answer;
    return answer;
}
}  // namespace

// The page's window.pocketArcade.query: the answer stays valid until the next question.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pocket_page_query(const char* question) {
    static std::string answer;
    answer = PageAnswerer() ? PageAnswerer()(question) : std::string();
    return answer.c_str();
}
#endif

namespace Platform {

#ifdef __EMSCRIPTEN__

namespace {
// The page mounts its IndexedDB-backed folder here before the app starts.
constexpr const char* kPageDataFolder = "/data";

struct Loop {
    std::function<bool()> frame;
    std::function<void()> finished;
};

void RunOneFrame(void* arg) {
    Loop* loop = static_cast<Loop*>(arg);
    if (loop->frame()) return;
    emscripten_cancel_main_loop();
    std::function<void()> finished = std::move(loop->finished);
    delete loop;
    finished();
}
}  // namespace

std::string PlayerDataFolder() { return kPageDataFolder; }

void RunFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    // 0 frames a second: one call per animation frame of the browser.
    emscripten_set_main_loop_arg(&RunOneFrame, new Loop{std::move(frame), std::move(finished)}, 0, true);
}

bool HostPlaysBotInWindow() { return true; }

bool HostCanQuit() { return false; }

void ConnectLastingStorage() { SettingsDatabase::SetCommittedListener(&PocketPagePersist); }

void ReportFirstFrame() { PocketPageFirstFrame(); }

void AnswerPageQueries(PageQuery answer) { PageAnswerer() = std::move(answer); }

void DeliverScreenshot(const std::string& file) {
    PocketPageDownload(file.c_str());
    std::remove(file.c_str());  // the page holds its copy; the folder in IndexedDB keeps settings only
}

#else

std::string PlayerDataFolder() { return DefaultDataFolder(); }

void RunFrameLoop(std::function<bool()> frame, std::function<void()> finished) {
    while (frame()) {
    }
    finished();
}

bool HostPlaysBotInWindow() { return false; }

bool HostCanQuit() { return true; }

void ConnectLastingStorage() {}

void ReportFirstFrame() {}

void DeliverScreenshot(const std::string&) {}

void AnswerPageQueries(PageQuery) {}

#endif

}  // namespace Platform
