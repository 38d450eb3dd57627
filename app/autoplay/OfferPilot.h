#pragma once
#include <cstdint>
#include <random>

#include "app/autoplay/HeroHealth.h"

namespace gorvane::autoplay {

// The screens that ask the player something: the revive offer on a death, the difficulty choice
// between rooms, the win screen's reward or continue and the lose screen's try again. Each answer is
// drawn once per question from the seeded policy and given with a tap; a worn-down hero takes the
// easiest difficulty whatever the draw.
class OfferPilot {
public:
    // Frames between looks at the screen: a player's reaction, and no search of the scene every frame.
    static constexpr int kGlanceFrames = 10;
    // A reward tap that does not leave the win screen within this is followed by its continue.
    static constexpr int kRewardPatience = 600;
    // Frames the win screen gets to offer its continue before its reward is taken instead.
    static constexpr int kContinueWait = 240;
    // Below this share of its health the hero is worn down: the difficulty choice goes to the easiest.
    static constexpr float kWornShare = autoplay::kWornShare;

    OfferPilot(std::uint32_t seed, double reviveChance, double rewardChance)
        : _rng(seed), _reviveChance(reviveChance), _rewardChance(rewardChance) {}

    void Act();

    int Revives() const { return _revives; }
    int Skips() const { return _skips; }
    int Rewards() const { return _rewards; }

private:
    void AnswerRevive();
    void AnswerDifficulty();
    void AnswerWin();
    void AnswerLose();

    std::mt19937 _rng;
    double _reviveChance;
    double _rewardChance;
    int _frames = 0;
    // Whether each question was on screen at the last look, so one showing gets one draw.
    bool _reviveShown = false;
    bool _revive = false;
    int _difficultyOpenings = 0;
    bool _difficultyWasOpen = false;
    int _difficultyChoice = -1;
    bool _winShown = false;
    int _winShownAt = 0;
    bool _takeReward = false;
    int _rewardTappedAt = -1;
    int _revives = 0;
    int _skips = 0;
    int _rewards = 0;
};

}  // namespace gorvane::autoplay
