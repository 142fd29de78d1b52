// The app as a whole: quitting, its data folder, and opening web pages in the user's browser.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Platform {

class Application {
public:
    // Asks the running engine to stop after the current frame.
    static void Quit();
    // Whether a player can quit at all (a browser tab is closed by the browser): screens leave
    // out their quit buttons when not. True unless the host said otherwise.
    static bool CanQuit();
    static void SetCanQuit(bool canQuit);
    // The folder for files kept between runs (settings, screenshots): the engine's data folder,
    // empty when it keeps its settings in memory.
    static const std::string& PersistentDataPath();

    // Opens an http or https address in the browser (through SDL, never a shell). Anything else
    // is rejected with a warning; false when rejected or the browser could not be started.
    static bool OpenURL(std::string_view url);
    // Replaces the way addresses are opened (tests record them); an empty opener restores SDL's.
    using UrlOpener = std::function<bool(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
};

// Whether `url` is an http or https address with a host, free of blanks and control characters.
bool IsWebAddress(std::string_view url);

}  // namespace Platform
