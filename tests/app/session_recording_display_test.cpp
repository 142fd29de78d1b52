// A session played in a real window, with device events through SDL's queue and uneven frame
// times, is recorded and played back headless by the built app to the same end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/field_query.h"
#include "app/frame_runner.h"
#include "app/run_setup.h"
#include "app/runner_options.h"
#include "app/settings_dump.h"
#include "app/settings_snapshot.h"
#include "helpers/run_process.h"
#include "helpers/temp_folder.h"
#include "platform/backend/sdl_desktop.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"
#include "platform/storage/settings_store.h"

namespace {

using TestSupport::RunProcess;
using TestSupport::TempFolder;

SDL_Event Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

// Both pad helpers use device id 7, so button and stick events come from one and the same
// controller.
SDL_Event PadButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 7;
    e.cbutton.button = button;
    return e;
}

SDL_Event PadStick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

SDL_Event MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event MouseButton(int x, int y, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The id has to be that of the opened window; the key and mouse helpers leave theirs at zero.
SDL_Event FocusLost(std::uint32_t window) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = window;
    return e;
}

// Two runs are compared. The live one, in this process, gathers its settings and fields into
// windowEnd; the built app then replays the recording without a window and has to print the same
// text.
TEST(SessionRecordingDisplayTest, AWindowSessionReplaysHeadlessToTheSameFieldsAndSettings) {
    Platform::Log::SetEcho(false);
    TempFolder folder;
    App::RunnerOptions options;
    options.scene = "Entry";
    options.seed = 3;
    options.recordFile = folder.File("session.rec");

    std::string error;
    // One list serves both sides, read directly from the live world and passed as --query
    // arguments to the replay, so the two outputs list the fields in the same order.
    const std::vector<std::string> queries = {"GameController/VexGameController.score",
                                              "GameController/VexGameController.killCount",
                                              "GameController/VexGameController.UseJoyStick",
                                              "GameController/VexGameController.isGameOver",
                                              "GameController/VexGameController.enemyCount"};
    std::string windowEnd;
    {
        // The block closes before the replay starts, so the recorder, the window and the engine
        // are destroyed by then, in reverse order of declaration.
        Platform::Engine engine(App::EngineOptionsFor(options));
        // Not the defaults: the replay has to start from these.
        engine.Get<Platform::SettingsStore>().SetInt("Money", 300);
        engine.Get<Platform::SettingsStore>().SetFloat("SoundVolume", 0);
        // Taken before the services start and the scene loads, so that nothing they store can slip
        // into the recorded starting state.
        const std::string startSettings = App::FormatSettingsSnapshot(engine.Get<Platform::SettingsStore>());
        App::StartServices(engine, options, true);
        Platform::WindowOptions windowOptions;
        windowOptions.width = 640;
        windowOptions.height = 360;
        windowOptions.vsync = false;
        auto desktop = Platform::SdlDesktop::Open(engine, windowOptions, error);
        ASSERT_TRUE(desktop) << error;
        Platform::Input& input = engine.GetSystem<Platform::InputSystem>()->input();
        // Recording starts before the first scene loads, so the session is covered from its first
        // frame.
        auto recorder = App::StartRecording(options, engine, input, startSettings, error);
        ASSERT_TRUE(recorder) << error;
        engine.LoadSceneNow(options.scene);

        // Through the title (Enter), the hub (the pad's A) and the stage menu (Enter on START)
        // into the first stage, then aim and fire with the mouse, push the stick, walk with W,
        // lose the focus while holding the fire button, and resize the window.
        const std::uint32_t window = desktop->window().id();
        // Keys are frame numbers counted from 1, and the events of a frame are pushed in list
        // order. Each menu press is released three frames later. The focus loss at 520 comes while
        // W and the left button, both pressed at 480, are still down, so the recording needs a
        // release for them.
        std::map<int, std::vector<SDL_Event>> events = {
            {30, {Key(SDL_SCANCODE_RETURN, true)}},
            {33, {Key(SDL_SCANCODE_RETURN, false)}},
            {90, {PadButton(SDL_CONTROLLER_BUTTON_A, true)}},
            {93, {PadButton(SDL_CONTROLLER_BUTTON_A, false)}},
            {180, {Key(SDL_SCANCODE_RETURN, true)}},
            {183, {Key(SDL_SCANCODE_RETURN, false)}},
            {330, {MouseMove(500, 100), MouseMove(510, 110), MouseButton(510, 110, true)}},
            {360, {MouseMove(120, 300)}},
            {400, {MouseButton(120, 300, false), PadStick(SDL_CONTROLLER_AXIS_LEFTX, 30000)}},
            {440, {PadStick(SDL_CONTROLLER_AXIS_LEFTY, -20000)}},
            {470, {PadStick(SDL_CONTROLLER_AXIS_LEFTX, 0), PadStick(SDL_CONTROLLER_AXIS_LEFTY, 0)}},
            {480, {Key(SDL_SCANCODE_W, true), MouseButton(300, 200, true)}},
            {520, {FocusLost(window)}},
        };
        // Uneven steps, as a busy desktop gives them.
        const float steps[] = {0.016f, 0.021f, 0.012f, 0.033f, 0.016f, 0.009f, 0.05f};
        App::FrameRunner frames(engine, input, {.recorder = recorder.get()});
        for (int frame = 1; frame <= 600; ++frame) {
            if (auto due = events.find(frame); due != events.end())
                for (SDL_Event& e : due->second) SDL_PushEvent(&e);
            if (frame == 550) SDL_SetWindowSize(desktop->window().handle(), 560, 400);
            // Pumping comes after the push and before the frame runs, so events due in a frame are
            // delivered ahead of that same frame.
            desktop->PumpEvents();
            // The seven steps repeat by frame number: frame 1 takes index 1 (0.021 s), and frame 7
            // wraps to index 0 (0.016 s).
            frames.Run(steps[frame % std::size(steps)]);
        }
        // Without a successful finish the file would lack its end, and the replay would treat it
        // as cut short.
        ASSERT_TRUE(recorder->Finish(error)) << error;
        // Shows that the menu presses took effect; two runs stuck on the title screen could also
        // agree with each other.
        ASSERT_EQ(engine.activeScene(), "Level1");
        // Put together in the order in which the replay prints: the settings dump first, then one
        // line per query.
        windowEnd = App::SettingsDump(engine.Get<Platform::SettingsStore>());
        for (const std::string& q : queries) {
            App::QueryPath path;
            ASSERT_EQ(App::ParseQueryPath(q, path), "");
            windowEnd += q + " = " + App::ReadField(engine.world(), path).value + "\n";
        }
    }
    Platform::Log::SetEcho(true);

    std::vector<std::string> args = {"--headless", "--input", options.recordFile,
                                     "--dump-settings"};
    for (const std::string& q : queries) args.insert(args.end(), {"--query", q});
    args.push_back("--report");
    const auto replay = RunProcess(POCKET_BINARY, args);
    ASSERT_EQ(replay.status, 0) << replay.err;
    // The report is a flat JSON object printed last, so the last opening brace marks its start. It
    // is left out of the comparison because its timing figures differ between runs.
    const std::size_t report = replay.out.rfind("{");
    EXPECT_EQ(replay.out.substr(0, report), windowEnd);
    EXPECT_NE(replay.out.find("\"scene\":\"Level1\",\"frames\":600"), std::string::npos)
        << replay.out;
    // Equality alone would also hold if both runs ended on default values, so these two check that
    // the starting money was carried over and that the joystick flag ended up set.
    EXPECT_NE(windowEnd.find("Money\tint\t300"), std::string::npos) << windowEnd;
    EXPECT_NE(windowEnd.find("UseJoyStick = true"), std::string::npos) << windowEnd;

    // Every kind of device input went through the recording.
    std::ifstream in(options.recordFile);
    std::stringstream recording;
    recording << in.rdbuf();
    for (const char* line :
         {"key Return down", "pad A down", "stick ", "pointer ", "mouse left down", "release",
          "screen 560 400", "settings [[\"Money\",\"int\",\"300\"]"})
        EXPECT_NE(recording.str().find(line), std::string::npos) << line << "\n" << recording.str();
}

}  // namespace
