// The engine's services, by type. Each service type gets a small index the first time it is
// named, so reaching a service is one array read: no search, no cast across a hierarchy.
//
// A service is either owned by the registry (Own: destroyed in the reverse order of adding, when
// the registry goes) or owned elsewhere and only made reachable (Provide: a system registers
// itself, or a part of itself, such as the input system's Input). A type is found exactly as it
// was registered; a derived class is not found under its base.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

class ServiceRegistry {
public:
    ServiceRegistry() = default;
    ~ServiceRegistry() { Clear(); }
    ServiceRegistry(const ServiceRegistry&) = delete;
    ServiceRegistry& operator=(const ServiceRegistry&) = delete;

    // The service of type S, or nullptr when there is none.
    template <class S>
    S* Find() const {
        const std::size_t i = IndexOf<S>();
        return i < services_.size() ? static_cast<S*>(services_[i]) : nullptr;
    }

    // Makes `service` reachable as S (nullptr withdraws it); the caller keeps it alive meanwhile.
    template <class S>
    void Provide(S* service) {
        const std::size_t i = IndexOf<S>();
        if (i >= services_.size()) services_.resize(i + 1, nullptr);
        services_[i] = service;
    }

    // Makes an S from `args`, owns it and makes it reachable as S (replacing any earlier one).
    template <class S, class... A>
    S& Own(A&&... args) {
        auto service = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *service;
        owned_.push_back(Owned{service.release(), [](void* p) { delete static_cast<S*>(p); }, IndexOf<S>()});
        Provide<S>(&ref);
        return ref;
    }

    // Withdraws whatever is registered under the type index `index` (see IndexOf).
    void Withdraw(std::size_t index) {
        if (index < services_.size()) services_[index] = nullptr;
    }

    // The index of type S in the registry, the same for the whole program run.
    template <class S>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    // Destroys the owned services, the last added first, and forgets every provided one. A
    // service may still reach the ones added before it while it is destroyed.
    void Clear() {
        while (!owned_.empty()) {
            Owned last = owned_.back();
            owned_.pop_back();
            last.destroy(last.service);
            if (last.index < services_.size() && services_[last.index] == last.service)
                services_[last.index] = nullptr;
        }
        services_.clear();
    }

private:
    struct Owned {
        void* service;
        void (*destroy)(void*);
        std::size_t index;
    };

    static std::size_t NextIndex();

    std::vector<void*> services_;  // by type index; null where a type has no service
    std::vector<Owned> owned_;
};

}  // namespace Platform
