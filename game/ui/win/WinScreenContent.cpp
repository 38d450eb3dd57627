/*
 * Stages the end of a level from two events. A win fades the blackout in, puts the hero on the
 * stage, calls up the reward panel and pops the stage; a loss fades the same blackout and pops the
 * puddle. Each stage starts the next from a tween's completion, and a missing blackout or stage
 * skips its wait rather than ending the sequence. Both paths share the content, the blackout and
 * the music.
 */
#include "game/ui/win/WinScreenContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/hero/PlayerHero.h"
#include "game/hero/tentacles/TentaclesManager.h"
#include "game/level/audio/AudioManager.h"
#include "game/ui/HubLink.h"
#include "game/ui/UIEventServices.h"
#include "game/ui/UiMotion.h"
#include "game/ui/win/ShineStar.h"

namespace Gorvane::UI {

namespace {

// The pop overshoots to 3.75, dips to 3.35 and rests at 3.5, which is the final scale of both the
// stage and the puddle.
constexpr ScaleStep kPopSteps[] = {{3.75f, 0.35f}, {3.35f, 0.2f}, {3.5f, 0.25f}};

engine::Tween Pop(engine::Transform& t) {
    return ScaleSteps(t, {kPopSteps[0], kPopSteps[1], kPopSteps[2]});
}

void StopMusic() {
    if (const auto audio = AudioManager::Instance()) audio->PlayMusic(false);
}

void Play(SongType song) {
    if (const auto audio = AudioManager::Instance()) audio->PlaySong(song);
}

}  // namespace

void WinScreenContent::OnEnable() {
    Link(true, UIEventServices::OnLevelWin, this, &WinScreenContent::SetModel);
    Link(true, UIEventServices::OnLevelLose, this, &WinScreenContent::ShowPuddle);
    // A fade of zero length hides the image at once.
    if (_percentBar) Fade(*_percentBar, 0, 0);
    if (_blackout) Fade(*_blackout, 0, 0);
    if (_puddle) _puddle->SetActive(false);
}

void WinScreenContent::OnDisable() {
    Link(false, UIEventServices::OnLevelWin, this, &WinScreenContent::SetModel);
    Link(false, UIEventServices::OnLevelLose, this, &WinScreenContent::ShowPuddle);
}

void WinScreenContent::ActivateContent() {
    if (_content) _content->SetActive(true);
    // Brings the blackout back to transparent, so the fade that the callers start next has its
    // full range to cover.
    if (_blackout) Fade(*_blackout, 0, 0);
    if (_percentBar) Fade(*_percentBar, 0, 0);
}

void WinScreenContent::SetModel(engine::Ptr<Unit::MainHero::PlayerHero> hero) {
    ActivateContent();
    _playerHero = hero;
    // With no blackout there is no completion to wait for, so the next step runs directly.
    if (!_blackout) {
        ShowPlayer();
        return;
    }
    const engine::Ptr<WinScreenContent> self(this);
    engine::TweenFade(*_blackout, 1, kBlackoutFade).SetDelay(kBlackoutDelay).OnComplete([self] {
        if (self) self->ShowPlayer();
    });
}

void WinScreenContent::ShowPlayer() {
    StopMusic();
    // The hero is parented before the stage drops to scale zero, so the hero grows with it.
    StageHero();
    if (!_finalCarahterContainer) {
        // Without a stage the reward panel still comes up: it is the way on.
        UIEventServices::CallOnShowWinScreenUI();
        if (_shineStar) _shineStar->ShowShine();
        Play(SongType::LevelWin);
        return;
    }
    engine::Transform& stage = *_finalCarahterContainer;
    engine::KillTweens(stage);
    stage.SetLocalScale(engine::Vector3(0));
    // The reward panel is called before the pop starts, while the shine and the song wait until it
    // has finished.
    UIEventServices::CallOnShowWinScreenUI();
    const engine::Ptr<WinScreenContent> self(this);
    Pop(stage).OnComplete([self] {
        if (!self) return;
        if (self->_shineStar) self->_shineStar->ShowShine();
        Play(SongType::LevelWin);
    });
}

void WinScreenContent::StageHero() {
    if (!_playerHero || !_finalCarahterContainer) return;
    Unit::MainHero::PlayerHero& hero = *_playerHero;
    if (const auto& tentacles = hero.TentaclesManager()) tentacles->SetIdleState();
    // A kinematic body is no longer moved by physics, which would otherwise pull the hero off the
    // stage.
    if (const auto body = hero.GetComponent<engine::Rigidbody>()) body->SetIsKinematic(true);
    hero.StopRun(true);
    engine::Transform& t = hero.transform();
    t.SetParent(_finalCarahterContainer, false);
    // These values are relative to the stage: at its resting scale of 3.5 the offset of -0.5
    // becomes -1.75 in the stage's parent space.
    t.SetLocalScale(engine::Vector3(1));
    t.SetLocalPosition(engine::Vector3(0, -0.5f, 0));
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
}

void WinScreenContent::ShowPuddle() {
    // A repeated lose event must not restart the fade and the puddle's pop.
    if (_showLoseScreen) return;
    _showLoseScreen = true;
    if (_puddle) {
        _puddle->SetActive(true);
        // The start scale holds through the blackout's delay and fade, until PopPuddle takes over.
        _puddle->transform().SetLocalScale(engine::Vector3(kPuddleStartScale));
    }
    StopMusic();
    ActivateContent();
    if (!_blackout) {
        PopPuddle();
        return;
    }
    const engine::Ptr<WinScreenContent> self(this);
    engine::TweenFade(*_blackout, 1, kBlackoutFade).SetDelay(kPuddleDelay).OnComplete([self] {
        if (self) self->PopPuddle();
    });
}

void WinScreenContent::PopPuddle() {
    // Stops the music again, as it may have been started during the wait for the blackout.
    StopMusic();
    if (_puddle) {
        engine::KillTweens(_puddle->transform());
        Pop(_puddle->transform());
    }
    Play(SongType::LevelLose);
}

void WinScreenContent::ShowContent() {
    // Fades the blackout in with no delay and no follow-up step, unlike the win and lose paths.
    if (_blackout) engine::TweenFade(*_blackout, 1, kBlackoutFade);
}

}  // namespace Gorvane::UI
