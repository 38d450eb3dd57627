#include "app/autoplay/OfferPilot.h"

#include "app/autoplay/Finger.h"
#include "app/autoplay/HeroHealth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/screens/LoseScreen.h"
#include "framework/screens/WinScreen.h"
#include "game/level/DifficultySelectionManager.h"
#include "game/level/DifficultySelector.h"
#include "game/level/LevelManager.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerHero.h"
#include "game/ui/RewardButton.h"
#include "game/ui/hud/RebornPanel.h"

namespace gorvane::autoplay {

namespace {
// The button at `path` under `root`, when there is one.
engine::Ptr<engine::Button> ButtonAt(const engine::Component& root, std::string_view path) {
    const auto at = root.transform().Find(path);
    return at ? at->GetComponent<engine::Button>() : nullptr;
}

// The hero's health as a share of a full life; 1 when there is no hero to look at.
float HeroHealthShare() {
    const auto manager = Gorvane::Level::LevelManager::Instance();
    const auto hero = manager ? manager->PlayerHero() : nullptr;
    const auto health = hero ? hero->PlayerHealth() : nullptr;
    return HealthShare(health.get());
}
}  // namespace

void OfferPilot::Act() {
    if (++_frames % kGlanceFrames != 0) return;
    AnswerRevive();
    AnswerDifficulty();
    AnswerWin();
    AnswerLose();
}

void OfferPilot::AnswerRevive() {
    using Gorvane::UI::RebornPanel;
    const auto panel = engine::FindObjectOfType<RebornPanel>();
    const auto phase = panel ? panel->CurrentPhase() : RebornPanel::Phase::Hidden;
    if (phase != RebornPanel::Phase::Offered && phase != RebornPanel::Phase::VideoPending) {
        _reviveShown = false;
        return;
    }
    if (phase != RebornPanel::Phase::Offered) return;
    if (!_reviveShown) {
        _reviveShown = true;
        _revive = std::bernoulli_distribution(_reviveChance)(_rng);
        ++(_revive ? _revives : _skips);
    }
    // A failed video puts the offer back: the same answer is given again.
    if (const auto button = ButtonAt(*panel, _revive ? "Panel/RebornButton" : "Panel/SkipButton"))
        Finger::Tap(*button);
}

void OfferPilot::AnswerDifficulty() {
    const auto screen = Gorvane::DifficultySelectionManager::Instance();
    const bool open = screen && screen->IsOpen() && !screen->CurrentSelectors().empty();
    if (!open) {
        _difficultyWasOpen = false;
        return;
    }
    const auto& selectors = screen->CurrentSelectors();
    if (!_difficultyWasOpen) {
        _difficultyWasOpen = true;
        ++_difficultyOpenings;
        _difficultyChoice =
            std::uniform_int_distribution<int>(0, static_cast<int>(selectors.size()) - 1)(_rng);
        // Worn down, a player takes the easiest door on offer; the draw is made anyway so that the
        // choices after it stay the same.
        if (HeroHealthShare() < kWornShare) {
            for (std::size_t i = 0; i < selectors.size(); ++i) {
                const auto& at = selectors[i];
                const auto& now = selectors[static_cast<std::size_t>(_difficultyChoice)];
                if (at && (!now || at->CurrentType() < now->CurrentType())) _difficultyChoice = static_cast<int>(i);
            }
        }
    }
    const auto& chosen = selectors[static_cast<std::size_t>(_difficultyChoice) % selectors.size()];
    if (!chosen) return;
    if (const auto button = chosen->GetComponent<engine::Button>()) Finger::Tap(*button);
}

void OfferPilot::AnswerWin() {
    const auto screen = engine::FindObjectOfType<HyperFramework::UIScreens::WinScreen>();
    if (!screen) {
        _winShown = false;
        return;
    }
    if (!_winShown) {
        _winShown = true;
        _winShownAt = _frames;
        _takeReward = std::bernoulli_distribution(_rewardChance)(_rng);
        _rewardTappedAt = -1;
    }
    const auto next = ButtonAt(*screen, "Buttons/Continue");
    const bool canContinue = next && next->gameObject().activeInHierarchy() && next->IsInteractable();
    // A screen that offers only its reward (the first win of a game) gets the reward tap whatever the plan.
    const bool onlyReward = !canContinue && _frames - _winShownAt >= kContinueWait;
    if ((_takeReward || onlyReward) && _rewardTappedAt < 0) {
        const auto reward = screen->GetComponentInChildren<Gorvane::UI::RewardButton>();
        if (reward && Finger::TapAt(*reward)) {
            _rewardTappedAt = _frames;
            ++_rewards;
            return;
        }
    }
    if (_rewardTappedAt >= 0 && _frames - _rewardTappedAt < kRewardPatience) return;
    if (canContinue) Finger::Tap(*next);
}

void OfferPilot::AnswerLose() {
    const auto screen = engine::FindObjectOfType<HyperFramework::UIScreens::LoseScreen>();
    if (!screen) return;
    if (const auto again = ButtonAt(*screen, "Buttons/TryAgain")) Finger::Tap(*again);
}

}  // namespace gorvane::autoplay
