/*
 * Runs particle emission over time, where a particle is nothing but its age in `_ages`. Play,
 * Stop, Pause and Clear set the flags, and Update or Simulate moves the system on through Advance,
 * which ages, removes and then spawns. `_playing` lets Update run, `_emitting` lets new particles
 * appear, and `_paused` makes the next Play resume instead of start. A system that has stopped
 * emitting keeps playing until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Effects stop and start many times a fight: walked in place, no list built.
    gameObject().ForEachComponentInChildren<ParticleSystem>(true, f);
}

void ParticleSystem::Awake() {
    // Reserves at most 256 up front, so a huge maxParticles costs no memory early; the list can
    // still grow beyond that.
    _ages.reserve(static_cast<std::size_t>(std::max(0, std::min(_main.maxParticles, 256))));
}

void ParticleSystem::OnEnable() {
    // Only the system itself: its children get their own OnEnable.
    if (_main.playOnAwake && !_playing) Play(false);
}

void ParticleSystem::OnDisable() {
    // A deactivated effect stops and loses its particles, as a hidden effect shows nothing.
    _ages.clear();
    // With emitting off, the next Play takes its fresh-start branch and resets the delay and the
    // carry as well.
    _playing = _emitting = _paused = false;
    _time = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Resuming only flips the flags: clock, delay, carry and particles go on from where they
        // were, and the play is not counted again.
        if (p._paused) {
            p._paused = false;
            p._playing = true;
            return;
        }
        // Playing a system that already emits leaves its clock alone. After a Stop the clock
        // restarts, but particles still alive stay and age on.
        if (!p._emitting) {
            p._time = 0;
            p._emitCarry = 0;
            p._delayLeft = p._main.startDelay;
        }
        p._playing = true;
        p._emitting = true;
        ++p._playCount;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior how) {
    ForTree(withChildren, [how](ParticleSystem& p) {
        p._emitting = false;
        p._paused = false;
        if (how == ParticleStopBehavior::StopEmittingAndClear) p._ages.clear();
        // Remaining particles need Update to age them, so the system plays on until they have
        // expired.
        p._playing = !p._ages.empty();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // An idle system must not become paused, or its next Play would resume without switching
        // emission on.
        if (!p._playing) return;
        p._paused = true;
        p._playing = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p._ages.clear();
        if (!p._emitting) p._playing = false;
    });
}

void ParticleSystem::Emit(int count) {
    Spawn(count);
    // Update must run for these particles to age, even if the system was never played. A paused
    // system stays frozen.
    if (!_ages.empty() && !_paused) _playing = true;
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (!std::isfinite(t)) {
        Debug::LogWarning("ParticleSystem '{0}': Simulate needs a finite time, got {1}", gameObject().name(),
                          t);
        return;
    }
    ForTree(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p._ages.clear();
            p._time = 0;
            p._emitCarry = 0;
            p._delayLeft = p._main.startDelay;
            p._emitting = true;
        }
        // Leaves the system paused at the simulated moment: Update skips it, and Play continues
        // from there.
        p._playing = false;
        p._paused = true;
        // Counted in whole steps: subtracting a step from a large float time stops changing it.
        const float step = 1.0f / 60.0f;
        // For t = 0.04 this gives 2 whole steps and a rest of about 0.0067. Small steps matter
        // because Advance spawns at age 0: one big step would leave all its new particles unaged.
        // A zero or negative t advances nothing.
        const double whole = t > 0 ? std::floor(static_cast<double>(t) / step) : 0;
        const auto steps = static_cast<std::int64_t>(whole);
        for (std::int64_t i = 0; i < steps; ++i)
            p.Advance(step);
        const float rest = t - static_cast<float>(whole * step);
        // Skips a rest that is only rounding error.
        if (rest > 1e-7f) p.Advance(rest);
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A system waiting out its start delay has no particles yet but counts as alive, because it is
    // playing.
    if (_playing || !_ages.empty()) return true;
    if (!withChildren) return false;
    for (const Ptr<ParticleSystem>& p : GetComponentsInChildren<ParticleSystem>(true))
        if (p.get() != this && (p->_playing || !p->_ages.empty())) return true;
    return false;
}

void ParticleSystem::Spawn(int count) {
    // Particles over the limit are dropped, not queued: with a limit of 100 and 95 alive, a count
    // of 20 adds 5. No room or a negative count adds none.
    const int room = _main.maxParticles - particleCount();
    for (int i = 0; i < std::min(count, room); ++i)
        _ages.push_back(0.0f);
}

void ParticleSystem::Advance(float dt) {
    // Ageing and removal come before spawning, so expired particles free their room in the same
    // step and new ones start at exactly 0. They also come before the emission check, so particles
    // age after a stop.
    for (float& a : _ages)
        a += dt;
    _ages.erase(std::remove_if(_ages.begin(), _ages.end(), [&](float a) { return a >= _main.startLifetime; }),
                _ages.end());
    if (!_emitting) return;
    if (_delayLeft > 0) {
        _delayLeft -= dt;
        if (_delayLeft > 0) return;
        // Only the time beyond the delay counts for emission: 0.1 left and a step of 0.25 leave
        // 0.15.
        dt = -_delayLeft;
        _delayLeft = 0;
    }
    const float before = _time;
    float after = _time + dt;
    if (_emission.enabled) {
        for (const ParticleBurst& b : _emission.bursts) {
            for (int c = 0; c < std::max(1, b.cycles); ++c) {
                const float at = b.time + static_cast<float>(c) * b.repeatInterval;
                // The step covers times after `before` up to and including `after`, so a burst on
                // the border of two steps fires once. Time 0 lies after no earlier step and needs
                // its own test. With time 0.5, interval 0.25 and 3 cycles, bursts fall at 0.5,
                // 0.75 and 1.0; a step from 0.7 to 0.8 fires the second.
                if ((at > before || (before == 0 && at == 0)) && at <= after) Spawn(b.count);
            }
        }
        // Carries the fraction over, so the rate holds at any step length. At 10 per second and
        // steps of 0.25, the carry reaches 2.5, spawns 2 and keeps 0.5; the next step reaches 3
        // and spawns 3.
        _emitCarry += _emission.rateOverTime * dt;
        const int whole = static_cast<int>(std::floor(_emitCarry));
        if (whole > 0) {
            Spawn(whole);
            _emitCarry -= static_cast<float>(whole);
        }
    }
    if (after >= _main.duration) {
        if (_main.loop) {
            // Keeps the overshoot: 5.2 in a loop of 5 goes on at 0.2. A duration of 0 is caught
            // first, since fmod by zero gives NaN.
            after = _main.duration > 0 ? std::fmod(after, _main.duration) : 0;
        } else {
            after = _main.duration;
            _emitting = false;
        }
    }
    _time = after;
}

void ParticleSystem::Update() {
    if (!_playing) return;
    // Speed is applied here, not in Advance, so Simulate takes its time unscaled.
    const float dt =
        (_main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * _main.simulationSpeed;
    Advance(dt);
    if (!_emitting && _ages.empty()) _playing = false;
}

}  // namespace engine
