// Feeds SDL's events to Input: keys (by physical position, so W/A/S/D sit where they do on any
// layout), the mouse in window pixels with the origin at the lower left, the wheel, fingers with
// their phases (the first finger down also moves and presses the pointer, as a mouse would),
// game pads through SDL's game controller API, and the phone's back gesture as Escape ("Cancel").
// Losing the window's focus releases everything held.
#pragma once

#include <cstdint>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace Platform {

class Input;

class SdlInput {
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // The window's size in points and in drawable pixels, for mapping positions.
    void SetWindowSize(int pointWidth, int pointHeight, int pixelWidth, int pixelHeight);
    // Handles one event; false if it is not an input event.
    bool Handle(const SDL_Event& event);

private:
    struct Finger {
        std::int64_t sdlId;
        int id;
    };
    struct Pad {
        std::int32_t instance;
        _SDL_GameController* controller;  // null for a pad seen only through its events
        std::int16_t x = 0, y = 0;         // left stick
    };
    Pad& PadFor(std::int32_t instance);
    int FingerIdFor(std::int64_t sdlId, bool create);
    float PointX(float x) const { return x * float(pixelWidth_) / float(pointWidth_); }
    float PointY(float y) const { return float(pixelHeight_) - y * float(pixelHeight_) / float(pointHeight_); }

    Input& input_;
    int pointWidth_ = 1, pointHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    std::vector<Finger> fingers_;
    std::vector<Pad> pads_;
    int pointerFinger_ = -1;  // the finger that drives the pointer, or -1
};

}  // namespace Platform
