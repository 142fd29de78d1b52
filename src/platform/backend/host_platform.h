// The few things the app does differently on the desktop and in the browser, behind one set of
// calls: where the player's data lives, how frames are driven, and what the page around the app
// is told. On the desktop the page calls do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// The folder for the player's settings and screenshots: $XDG_DATA_HOME/pocket-arcade (else
// ~/.local/share/pocket-arcade) on the desktop; in the browser the folder the page keeps in
// IndexedDB.
std::string PlayerDataFolder();

// Calls `frame` once per displayed frame until it returns false, then `finished` once. The
// desktop loops here and returns afterwards; the browser is handed one callback per animation
// frame and this never returns, so whatever `frame` needs must outlive the caller's locals.
void RunFrameLoop(std::function<bool()> frame, std::function<void()> finished);

// Whether the autoplay bot may play in the window without a screenshot to take: in the browser
// a page opened with ?autoplay=1 shows the bot playing; the desktop keeps the bot to headless
// runs and screenshots.
bool HostPlaysBotInWindow();

// Whether a player can quit the app (a browser tab is closed by the browser, not by the app).
bool HostCanQuit();

// Connects the settings file to lasting storage: in the browser every committed write is copied
// to IndexedDB by the page.
void ConnectLastingStorage();

// Tells the page that the first frame is on screen (its loading screen goes, start-up is timed).
void ReportFirstFrame();

// Hands a finished screenshot to the player: in the browser it is downloaded and the file
// removed from the app's folder; on the desktop it stays where it was written.
void DeliverScreenshot(const std::string& file);

// Lets the page read the running app's state (tests and benchmarks in the browser ask through
// window.pocketArcade.query): `answer` turns a question into its answer. The desktop has no
// page to ask.
using PageQuery = std::function<std::string(std::string_view question)>;
void AnswerPageQueries(PageQuery answer);

}  // namespace Platform
