#include "platform/device/application.h"

#include <gtest/gtest.h>

#include <vector>

#include "helpers/engine_fixture.h"

namespace Platform {
namespace {

class ApplicationTest : public TestSupport::EngineFixture {
protected:
    ApplicationTest() {
        Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener is static and captures this fixture, so it must be removed before the fixture is
    // gone.
    ~ApplicationTest() override { Application::SetUrlOpener({}); }

    std::vector<std::string> opened;
};

TEST_F(ApplicationTest, OnlyHttpAndHttpsAddressesAreOpened) {
    const struct {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.org/games?id=1", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Clears both records so that the counts below belong to this case alone.
        Platform::Log::Clear();
        opened.clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
        // A refusal leaves exactly one warning.
        EXPECT_EQ(Platform::Log::Count(LogLevel::Warning), c.opens ? 0 : 1);
    }
}

TEST_F(ApplicationTest, QuitAsksTheEngineToStop) {
    EXPECT_FALSE(engine.quitRequested());
    Application::Quit();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(Application::PersistentDataPath(), "");
}

}  // namespace
}  // namespace Platform
