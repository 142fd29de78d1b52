// The app's own music: four tracks written as note text and played by the synthesizer's simple
// instruments. The track generator (tools/music_tracks.cpp) renders them once and encodes them
// as the Ogg files in assets/music/, named by title; the app plays those files.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/synth.h"

namespace Scenes::Tracks {

struct Score {
    std::string title;  // also the file's name and what the now-playing line shows
    Platform::Synth::Song song;
};

// The four tracks, each one to three minutes long and in a mood of its own.
std::vector<Score> Book();

}  // namespace Scenes::Tracks
