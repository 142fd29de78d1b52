/*
 * Static calls that forward to the running engine when there is one, and keep the URL opener and
 * the quit permission in function-local statics. Those are made at first use, so they can be set
 * before an engine exists. An address must pass IsWebAddress before it reaches the opener in use.
 */
#include "platform/device/application.h"

#include <cctype>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/resources/system_files.h"

namespace Platform {
namespace {

Application::UrlOpener& Opener() {
    static Application::UrlOpener opener;
    return opener;
}

bool OpenWithSdl(const std::string& url) {
    std::string error;
    if (OpenUrlInBrowser(url, error)) return true;
    Log::Warning("Cannot open " + url + ": " + error);
    return false;
}

bool& QuitAllowed() {
    static bool allowed = true;
    return allowed;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void Application::Quit() {
    if (Engine::HasCurrent()) Engine::Current().Quit();
}

bool Application::CanQuit() { return QuitAllowed(); }

void Application::SetCanQuit(bool canQuit) { QuitAllowed() = canQuit; }

const std::string& Application::PersistentDataPath() {
    // The result is a reference, so the empty path needs storage that outlives the call.
    static const std::string none;
    return Engine::HasCurrent() ? Engine::Current().dataDir() : none;
}

bool IsWebAddress(std::string_view url) {
    std::size_t schemeLength = 0;
    if (StartsWithNoCase(url, "https://"))
        schemeLength = 8;
    else if (StartsWithNoCase(url, "http://"))
        schemeLength = 7;
    if (schemeLength == 0 || url.size() == schemeLength || url[schemeLength] == '/') return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    const std::string address(url);
    if (!IsWebAddress(url)) {
        Log::Warning("Not opening \"" + address + "\": only http and https addresses are opened");
        return false;
    }
    return Opener() ? Opener()(address) : OpenWithSdl(address);
}

void Application::SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

}  // namespace Platform
