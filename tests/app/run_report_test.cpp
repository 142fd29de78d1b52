/*
 * Compares the JSON line of a run report as exact text, which pins key order and number
 * formatting, then parses it back to check the escaped scene name and the wall time.
 */
#include "app/run_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(RunReport, SecondsAreWrittenToTheMicrosecondInTheirShortestForm) {
    App::RunReport r;
    r.scene = "Say \"hi\"";
    r.frames = 300;
    r.gameSeconds = 5;
    r.wallSeconds = 0.022735;  // the JSON library alone writes 0.022734999999999998
    // 123.49 microseconds, so rounding to the microsecond leaves 0.000123 in the expected text.
    r.setupSeconds = 0.00012349;
    r.liveObjects = 24;
    r.peakObjects = 27;
    r.peakMemoryKb = 32772;
    const std::string line = App::ReportJson(r);
    EXPECT_EQ(line,
              "{\"scene\":\"Say \\\"hi\\\"\",\"frames\":300,\"game_s\":5.0,\"wall_s\":0.022735,"
              "\"setup_s\":0.000123,\"live_objects\":24,\"peak_objects\":27,\"peak_memory_kb\":32772}");
    const auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["scene"], r.scene);
    EXPECT_DOUBLE_EQ(parsed["wall_s"].get<double>(), 0.022735);
}

}  // namespace
