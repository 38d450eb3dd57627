/*
 * Turns an enemy's spawn and death into events on its local hub, with a sound at death, a scale
 * bounce and an optional animation after a random delay.
 */
#include "game/enemies/EnemyBody.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "game/enemies/MergeEnumEvents.h"
#include "game/level/audio/AudioManager.h"
#include "toolkit/animation/CoroutineAnimation.h"
#include "toolkit/events/LESAggregator.h"

namespace Gorvane::Unit::Characters {

void EnemyBody::Awake() {
    // Bounce scales from this resting size, not the current one, so an interrupted bounce cannot
    // make the body drift in size.
    _startScale = transform().localScale();
}

void EnemyBody::Spawn() {
    if (aggregator) aggregator->Invoke(MergeEnumEvents::OnEnemySpawn);
    if (_useSubAnimation && gameObject().activeInHierarchy()) StartCoroutine(PlaySubAnimation());
}

void EnemyBody::Death() {
    if (aggregator) aggregator->Invoke(MergeEnumEvents::OnEnemyDeath);
    if (const engine::Ptr<AudioManager> audio = AudioManager::Instance())
        audio->PlaySong(SongType::EnemyDeath);
}

void EnemyBody::Bounce() {
    engine::Transform& t = transform();
    // The old sequence is stopped first, or two would drive the same scale at once.
    _bounce.Kill();
    _bounce = engine::Tweens::Sequence()
                  .Append(engine::TweenScale(t, _startScale * 0.85f, kBounceStep))
                  .Append(engine::TweenScale(t, _startScale * 1.25f, kBounceStep))
                  .Append(engine::TweenScale(t, _startScale, kBounceStep));
}

engine::Routine EnemyBody::PlaySubAnimation() {
    // A random wait of its own: the shared waits would keep one per drawn duration.
    co_await engine::WaitForSeconds{engine::Random::Range(0.0f, _startDelay)};
    // The delay, drawn per enemy, keeps a group that spawns together from moving in step.
    if (_animation) _animation->Play(1);
}

}  // namespace Gorvane::Unit::Characters
