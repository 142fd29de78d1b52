/*
 * Turns each logged text into a copy of a template line under the console's layout and removes the
 * oldest line when the limit is passed. Awake has to run before the first Log, since it fills the
 * static fields that Log works from. Update copies this console's maxLine into the shared limit,
 * which is why a limit passed to Log is short-lived.
 */
#include "shell/msg.h"

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace Shell {

using namespace Platform;

Ref<Msg> Msg::instance;
ObjectRef Msg::showTextTemplate;
ObjectRef Msg::parent;
Ref<ScrollRect> Msg::scrollRect;
std::deque<ObjectRef> Msg::queue;
// This limit holds until a console's first Update replaces it.
int Msg::maxShowNum = 50;
int Msg::maxChar = 52;

namespace {

// The bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one.
std::size_t CharBytes(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    // Leads from 0xF8 up match no valid length and count as one byte here.
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Calls `each(character)` for every UTF-8 character of `text`, never splitting one.
template <class F>
void ForEachChar(std::string_view text, F&& each) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = CharBytes(static_cast<unsigned char>(text[i]));
        // A sequence that is cut short or lacks a continuation byte is handed on byte by byte;
        // setting n to 1 also ends this loop. The bytes E4 B8 at the end of a text, for example,
        // arrive as two single characters.
        for (std::size_t k = 1; k < n; ++k)
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) n = 1;
        each(text.substr(i, n));
        i += n;
    }
}

const std::string& TestLine() {
    static const std::string line = [] {
        std::string s;
        for (int i = 0; i < 52; ++i) s += "asd";
        return s;
    }();
    return line;
}

}  // namespace

void Msg::Awake() {
    instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject());
    // Lines of an earlier app (a world that is gone) are no longer on screen to count.
    std::erase_if(queue, [](const ObjectRef& line) { return !line; });
    if (!showTextTemplate)
        if (Text* t = gameObject().GetComponentInChildren<Text>(true)) showTextTemplate = t->object();
    // The colour goes on the template, so lines copied from it later take it over.
    if (GameObject* t = showTextTemplate.Get())
        if (Text* text = t->GetComponent<Text>()) text->color = fontColor;
    VerticalLayoutGroup* layout = gameObject().GetComponentInChildren<VerticalLayoutGroup>(true);
    // Without a layout the shared parent is cleared, and Log then adds nothing.
    parent = layout ? layout->object() : ObjectRef();
    ScrollRect* scroll = gameObject().GetComponentInChildren<ScrollRect>(true);
    scrollViewObj = scroll ? scroll->object() : ObjectRef();
    scrollRect = scroll;
}

void Msg::Start() { ShowView(openDebug); }

void Msg::Update() { maxShowNum = maxLine; }

void Msg::LateUpdate() {
    if (Input::GetKeyDown(KeyCode::BackQuote))
        openDebug = !openDebug;
    else if (Input::GetKeyDown(KeyCode::C))
        queue.clear();
    else if (Input::GetKeyDown(KeyCode::F))
        Log(TestLine());
}

void Msg::OpenClose() {
    openDebug = !openDebug;
    ShowView(openDebug);
}

void Msg::ShowView(bool show) {
    if (GameObject* view = scrollViewObj.Get()) view->SetActive(show);
}

void Msg::Log(std::string_view text) {
    GameObject* lineTemplate = showTextTemplate.Get();
    GameObject* into = parent.Get();
    if (!lineTemplate || !instance || !into) return;
    GameObject& line = into->world().Instantiate(*lineTemplate, into);
    line.SetActive(true);
    if (Text* t = line.GetComponent<Text>()) t->text = std::string(text);
    // The height grows with the display width: 50 narrow characters give 50 / 2.5 = 20, and 50
    // wide ones give 40.
    if (RectTransform* rt = line.GetComponent<RectTransform>())
        rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, float(Text_Length(text)) / 2.5f);
    queue.push_back(line.ref());
    // One line at most leaves for each that comes: at a limit of 50, the 51st pushes out the
    // first.
    if (int(queue.size()) > maxShowNum) {
        // The line object may already be gone; its entry leaves the queue either way.
        if (GameObject* oldest = queue.front().Get()) oldest->world().Destroy(*oldest);
        queue.pop_front();
    }
    // Zero is the bottom of the scroll range, where the newest line is.
    if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(0);
}

void Msg::Log(std::string_view text, bool sendToDebug) {
    if (sendToDebug) Platform::Log::Info(text);
    Log(text);
}

void Msg::Log(std::string_view text, int showNum) {
    maxShowNum = showNum;
    Log(text);
}

int Msg::Text_Length(std::string_view text) {
    int length = 0;
    ForEachChar(text, [&](std::string_view c) { length += c.size() > 1 ? 2 : 1; });
    return length;
}

std::string Msg::Process(std::string_view text) {
    std::string out;
    // Room for the breaks is reckoned from bytes, which are never fewer than the characters, so
    // the estimate is large enough.
    out.reserve(text.size() + text.size() / std::size_t(maxChar + 1) + 1);
    int count = 0;
    ForEachChar(text, [&](std::string_view c) {
        out += c;
        // With maxChar at 52 the break follows the 53rd character. Line breaks already in the text
        // count as characters and do not restart the count.
        if (++count > maxChar) {
            out += '\n';
            count = 0;
        }
    });
    return out;
}

}  // namespace Shell
