/*
 * Builds one line of text by appending to a single string: the game time, the first uncompleted
 * room, the hero, then a tally of object names. Room and hero are reached through the level
 * manager; without one the line ends early, with no tally. Nothing is kept between calls, so each
 * line is a fresh snapshot.
 */
#include "bench/LevelCensus.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyHealth.h"
#include "game/hero/PlayerHealth.h"
#include "game/hero/PlayerHero.h"
#include "game/level/AttackWave.h"
#include "game/level/LevelManager.h"
#include "game/level/LevelZone.h"

namespace bench {

std::string LevelCensus() {
    std::string out = fmt::format("t {:.0f} s:", engine::Time::timeAsDouble());
    const auto manager = Gorvane::Level::LevelManager::Instance();
    if (!manager) return out + " no level";
    int room = 0;
    for (const auto& zone : manager->Zones()) {
        ++room;
        // Null and completed rooms still advance the count, so with rooms 1 and 2 completed the
        // line says room 3.
        if (!zone || zone->Completed()) continue;
        out += fmt::format(" room {} {}:", room, zone->FightStarted() ? "fighting" : "not entered");
        int waveIndex = 0;
        for (const auto& wave : zone->Waves()) {
            ++waveIndex;
            if (!wave) continue;
            if (wave->Enemies().empty()) continue;
            out += fmt::format(" wave {} [", waveIndex);
            for (const auto& enemy : wave->Enemies()) {
                if (!enemy) {
                    out += " gone";
                    continue;
                }
                const auto at = enemy->transform().position();
                const auto health = enemy->EnemyHealth();
                // Health prints as -1 when the enemy has no health object; rounding shows 0.4 left
                // as 0hp.
                out += fmt::format(" {} {:.0f}hp ({:.1f},{:.1f},{:.1f}){}{}", enemy->gameObject().name(),
                                   health ? health->HealthValue() : -1.f, at.x, at.y, at.z,
                                   enemy->gameObject().activeInHierarchy() ? "" : " off",
                                   enemy->IsNeutralize() ? " felled" : "");
            }
            out += " ]";
        }
        break;
    }
    if (const auto hero = manager->PlayerHero()) {
        const auto at = hero->transform().position();
        const auto health = hero->PlayerHealth();
        out += fmt::format(" hero {:.0f}hp ({:.1f},{:.1f},{:.1f})", health ? health->HealthValue() : -1.f, at.x,
                           at.y, at.z);
    }
    std::map<std::string, int> names;
    // The lambda captures nothing and gets the map through the void pointer, so the cast must
    // match the type of names.
    engine::detail::VisitSceneObjects(false, &names, [](void* c, engine::GameObject& go) {
        ++(*static_cast<std::map<std::string, int>*>(c))[go.name()];
        return true;
    });
    std::vector<std::pair<int, std::string>> most;
    int total = 0;
    for (const auto& [name, count] : names) {
        most.emplace_back(count, name);
        total += count;
    }
    // Sorting through reverse iterators puts the largest count first; equal counts come in reverse
    // name order, B before A.
    std::sort(most.rbegin(), most.rend());
    out += fmt::format(" | {} active objects:", total);
    // Only eight names are printed, while total covers every name counted.
    for (std::size_t i = 0; i < most.size() && i < 8; ++i)
        out += fmt::format(" {} x{}", most[i].second, most[i].first);
    return out;
}

}  // namespace bench
