// The on-screen log console: a scroll view in which each text logged through Msg::Log becomes one
// line object, newest at the bottom. It keeps at most `maxLine` lines (the oldest goes as a new
// one comes), persists across scene loads and is shown or hidden by OpenClose. It shows only
// what is logged to it explicitly, never the platform's debug log.
//
// The console's look is the scene author's: under the console's object, a scroll view, a
// vertical layout inside it where lines go, and a text element (usually inactive) that each line
// copies. The shared state (template, layout, scroll view, line queue, limits) belongs to the
// app, not to one console: a later console takes over the layout and scroll view, while the
// template found first stays in use as long as it lives.
//
// After every frame's updates the keys act, only the first pressed of: back-quote flips
// `openDebug` without showing or hiding the view, C forgets the tracked lines (they stay on
// screen and no longer count), F logs a 156-character test line.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace Platform {
class ScrollRect;
}

namespace Shell {

class Msg : public Platform::Component {
    POCKET_COMPONENT(Msg)
public:
    bool openDebug = true;                  // the scroll view is shown
    Platform::Color fontColor{0, 0, 0, 1};  // given to the line template
    int maxLine = 1500;                     // the line limit, taken over every frame
    Platform::ObjectRef scrollViewObj;      // found at creation: the first scroll view inside

    static Platform::Ref<Msg> instance;
    static Platform::ObjectRef showTextTemplate;
    static Platform::ObjectRef parent;
    static Platform::Ref<Platform::ScrollRect> scrollRect;
    static std::deque<Platform::ObjectRef> queue;  // lines that count against the limit, oldest first
    static int maxShowNum;
    static int maxChar;

    // Adds one line (nothing without a console or a template).
    static void Log(std::string_view text);
    // Writes `text` to the platform's debug log first when `sendToDebug`.
    static void Log(std::string_view text, bool sendToDebug);
    // Lowers (or raises) the line limit to `showNum` until the next frame, then logs.
    static void Log(std::string_view text, int showNum);
    // Display width in half-width units: 2 for a character of more than one byte in UTF-8, else 1.
    static int Text_Length(std::string_view text);
    // The text with a line break after every (maxChar + 1)th character.
    static std::string Process(std::string_view text);

    // Shows or hides the scroll view.
    void OpenClose();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    static void Describe(Platform::ClassBuilder<Msg>& b) {
        b.Field("openDebug", &Msg::openDebug);
        b.Field("fontColor", &Msg::fontColor);
        b.Field("maxLine", &Msg::maxLine);
        b.Field("scrollViewObj", &Msg::scrollViewObj);
        b.Op("OpenClose", &Msg::OpenClose);
    }

private:
    void ShowView(bool show);
};

}  // namespace Shell
