/*
 * Drives a session recorder by hand around a bare input object and checks what it leaves on disk,
 * both during the session and after it is finished. Tests feed events first and then step a frame,
 * with the recorder called on either side of the input's own frame start. The file is read back as
 * raw text or through the input script parser, so writer and reader are held to one format.
 */
#include "app/session_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/input_script.h"
#include "app/settings_snapshot.h"
#include "helpers/temp_folder.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/storage/settings_store.h"

namespace {

using Platform::KeyCode;
using Platform::Vec2;

class SessionRecorderTest : public ::testing::Test {
protected:
    SessionRecorderTest() {
        Platform::Screen::SetSize(1280, 720);
        header.scene = "Demo";
        header.screenWidth = 1280;
        header.screenHeight = 720;
        settings.SetInt("Money", 5);
        recorder = App::SessionRecorder::Open(file, header, App::FormatSettingsSnapshot(settings), error);
        if (recorder) recorder->Attach(input);
    }
    // A fatal assertion returns from its function, which a constructor does not allow, so a failed
    // Open is caught here, before a test body can use the null recorder.
    void SetUp() override { ASSERT_TRUE(recorder) << error; }

    std::string OnDisk() const {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Frame(float dt) {
        recorder->BeforeFrame();
        input.BeginFrame(dt);
        recorder->AfterFrame(dt);
    }

    // Order matters: the file path is built from the folder, and the recorder is declared last so
    // that it is destroyed before the input it is attached to.
    TestSupport::TempFolder folder;
    std::string file = folder.File("session.rec");
    App::RecordingHeader header;
    Platform::SettingsStore settings;
    Platform::Input input;
    std::string error;
    std::unique_ptr<App::SessionRecorder> recorder;
};

TEST_F(SessionRecorderTest, TheFileHoldsEverySecondAsItPassesSoAKillLosesAtMostTheLast) {
    input.FeedKey(KeyCode::Space, true);
    for (int i = 0; i < 3; ++i) Frame(0.25f);
    // Nothing but the start until a second of frames has run.
    EXPECT_EQ(OnDisk().find("@1 key"), std::string::npos) << OnDisk();
    Frame(0.25f);
    input.FeedKey(KeyCode::Space, false);
    // This brings the time to 1.5 s, half a second past the last write, so neither this frame nor
    // the key release is on disk yet.
    Frame(0.5f);
    const App::InputScript killed = App::ParseInputScript(OnDisk());
    ASSERT_EQ(killed.error, "");
    EXPECT_TRUE(killed.cutShort);
    EXPECT_EQ(killed.steppedFrames(), 4);
    ASSERT_EQ(killed.framed.size(), 1u);
    EXPECT_EQ(killed.settings->at(0).value, "5");

    ASSERT_TRUE(recorder->Finish(error)) << error;
    const App::InputScript whole = App::ParseInputScript(OnDisk());
    ASSERT_EQ(whole.error, "");
    EXPECT_FALSE(whole.cutShort);
    EXPECT_EQ(whole.steppedFrames(), 5);
    ASSERT_EQ(whole.framed.size(), 2u);
    EXPECT_EQ(whole.framed[1].frame, 5);
    EXPECT_FALSE(whole.framed[1].down);
}

TEST_F(SessionRecorderTest, ThePointerIsWrittenOnceAFrameAsItStandsAndOnlyWhenItMoved) {
    input.FeedPointer({1, 2});
    input.FeedPointer({3, 4});
    Frame(0.02f);
    input.FeedPointer({3, 4});
    input.FeedPadStick({0.5f, 0});
    Frame(0.02f);
    input.FeedAxis("Horizontal", 1);
    input.FeedAxis("Horizontal", 1);
    input.ReleaseAll();
    // The release makes the stick count as new: the same 0.5 that frame 2 wrote is written again
    // in frame 3.
    input.FeedPadStick({0.5f, 0});
    Frame(0.02f);
    ASSERT_TRUE(recorder->Finish(error));
    const std::string text = OnDisk();
    const std::string events =
        text.substr(text.find("@1 pointer"), text.find("@1 dt") - text.find("@1 pointer"));
    EXPECT_EQ(events,
              "@1 pointer 3 4\n"
              "@2 stick 0.5 0\n"
              "@3 axis Horizontal 1\n"
              "@3 release\n"
              "@3 stick 0.5 0\n");
}

}  // namespace
