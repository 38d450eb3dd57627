#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DenseList.h"
#include "engine/core/RecentLog.h"
#include "engine/core/System.h"

namespace engine {

class AudioSource;

// One sound that started: what a player would have heard begin.
struct PlayedSound {
    float time = 0;     // unscaled time it started
    std::string clip;   // clip name
    std::string group;  // mixer group name, "" for the default output
    float volume = 0;   // volume heard (source × scale × group), 0 when muted
    bool oneShot = false;
    Ptr<AudioSource> source;
};

// Advances the playing sources and keeps the log of the last sounds started in this world.
class AudioSystem final : public System {
public:
    static AudioSystem& Instance();

    // The last kPlayedKept sounds started, oldest first.
    const RecentLog<PlayedSound>& played() const { return _played; }
    static constexpr std::size_t kPlayedKept = 256;
    // Sounds started of a clip name, among those kept.
    int CountPlayed(std::string_view clip) const;
    void ClearLog() { _played.clear(); }

    void Record(PlayedSound s) { _played.push_back(std::move(s)); }
    void Add(AudioSource& s) { _sources.Add(s); }
    void Remove(AudioSource& s) { _sources.Remove(s); }

    AudioSystem();
    void Update() override;
    void OnDestroying(Object& o) override;

private:
    DenseList<AudioSource> _sources;
    RecentLog<PlayedSound> _played{kPlayedKept};
};

}  // namespace engine
