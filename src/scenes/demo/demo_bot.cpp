// The Demo's autoplay bot: taps "Submit" (a burst of orbs) at random moments, as an impatient
// player would, from its own generator so the scene's random draws stay as they are.
#include <memory>
#include <random>

#include "platform/autoplay/autoplay_registry.h"
#include "platform/input/input.h"

namespace Scenes {
namespace {

class DemoBot : public Platform::AutoplayBot {
public:
    explicit DemoBot(std::uint64_t seed) : random_(seed) { wait_ = NextPause(); }

    void BeforeFrame(Platform::Input& input, float dt) override {
        if (holding_) {
            input.FeedButton(kSubmit, false);
            holding_ = false;
        }
        wait_ -= dt;
        if (wait_ > 0) return;
        input.FeedButton(kSubmit, true);
        holding_ = true;
        wait_ = NextPause();
    }

private:
    float NextPause() { return std::uniform_real_distribution<float>(0.4f, 1.6f)(random_); }

    inline static const Platform::Name kSubmit{"Submit"};
    std::mt19937_64 random_;
    float wait_ = 0;
    bool holding_ = false;
};

std::unique_ptr<Platform::AutoplayBot> MakeDemoBot(std::uint64_t seed) { return std::make_unique<DemoBot>(seed); }

const Platform::AutoplayRegistration registration("Demo", &MakeDemoBot);

}  // namespace
}  // namespace Scenes
