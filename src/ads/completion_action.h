// A parameterless action handed to an ads manager, to run when a rewarded video was watched to
// the end. Copies share one action: the revive triggers each keep one for the life of the app
// and hand out copies of it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Ads {

class CompletionAction {
public:
    CompletionAction() = default;
    explicit CompletionAction(std::function<void()> run)
        : run_(std::make_shared<const std::function<void()>>(std::move(run))) {}

    explicit operator bool() const { return run_ && *run_; }
    void Run() const {
        if (*this) (*run_)();
    }
    // True when both are copies of the same action.
    bool SameAs(const CompletionAction& other) const { return run_ == other.run_; }
    std::string ToString() const { return *this ? "set" : "none"; }

private:
    std::shared_ptr<const std::function<void()>> run_;
};

}  // namespace Ads
