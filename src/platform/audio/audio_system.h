// Plugs audio into the frame loop: after Update it advances every sounding source by the frame's
// unscaled time and passes their changes to the backend (a sound device or the silent null
// backend). Only sources that sound are visited.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/engine.h"

namespace Platform {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    // Without a backend the system is silent (the null backend).
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    // The running engine's audio system, or nullptr.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }
    int soundingSources() const { return int(sounding_.size()); }

    void AfterUpdate(float dt) override;
    // Advances every sounding source by `seconds` (AfterUpdate passes the unscaled frame time).
    void Advance(double seconds);

private:
    friend class AudioSource;
    void Add(AudioSource& source);
    void Remove(AudioSource& source);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sounding_;
};

}  // namespace Platform
