#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// A burst of particles at a time of the system's cycle.
struct ParticleBurst {
    float time = 0;
    int count = 30;
    int cycles = 1;
    float repeatInterval = 0.01f;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("count", count);
        v("cycles", cycles);
        v("repeatInterval", repeatInterval);
    }
};

enum class ParticleStopBehavior { StopEmittingAndClear, StopEmitting };

// Particle effect as state: whether it plays, its clock, how many particles live. Particles are
// counted, not drawn: each lives startLifetime seconds of simulated time.
class ParticleSystem : public Behaviour {
public:
    // The main module and emission settings, as editors show them.
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float simulationSpeed = 1;
        int maxParticles = 1000;
        bool useUnscaledTime = false;
        template <class V>
        void Fields(V& v) {
            v("duration", duration);
            v("loop", loop);
            v("playOnAwake", playOnAwake);
            v("startDelay", startDelay);
            v("startLifetime", startLifetime);
            v("startSpeed", startSpeed);
            v("startSize", startSize);
            v("startColor", startColor);
            v("simulationSpeed", simulationSpeed);
            v("maxParticles", maxParticles);
            v("useUnscaledTime", useUnscaledTime);
        }
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        std::vector<ParticleBurst> bursts;
        template <class V>
        void Fields(V& v) {
            v("enabled", enabled);
            v("rateOverTime", rateOverTime);
            v("bursts", bursts);
        }
    };

    MainModule& main() { return _main; }
    const MainModule& main() const { return _main; }
    EmissionModule& emission() { return _emission; }
    const EmissionModule& emission() const { return _emission; }

    // Children play, stop, pause and clear with their parent unless withChildren is false.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior how = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Advances the simulation by `t` seconds at once (as if played that long).
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // True while emitting or while emitted particles still live.
    bool isPlaying() const { return _playing; }
    bool isEmitting() const { return _emitting; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    bool IsAlive(bool withChildren = true) const;
    float time() const { return _time; }
    int particleCount() const { return static_cast<int>(_ages.size()); }
    int playCount() const { return _playCount; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("main", _main);
        v("emission", _emission);
    }

private:
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void Advance(float dt);
    void Spawn(int count);

    MainModule _main;
    EmissionModule _emission;
    std::vector<float> _ages;
    float _time = 0;  // within the current cycle
    float _delayLeft = 0;
    float _emitCarry = 0;  // fractional particles owed by the rate
    int _playCount = 0;
    bool _playing = false;
    bool _emitting = false;
    bool _paused = false;
};

}  // namespace engine
