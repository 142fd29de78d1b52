// SDL's video held open from the start of a desktop run, before sound and the other services,
// so that a display that is named but cannot be reached (a stale DISPLAY) is reported in one
// line before anything else starts and prints. With only an X display named, SDL is kept from
// also probing for a Wayland server, whose library would complain on standard error.
#pragma once

#include <memory>
#include <string>

namespace Platform {

class DisplayConnection {
public:
    // Connects, or returns nullptr with `error` saying why no window can open here.
    static std::unique_ptr<DisplayConnection> Open(std::string& error);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;

private:
    DisplayConnection() = default;
};

}  // namespace Platform
