// The same seed and the same bot give the same game: after the first level every transform in the
// loaded scenes and every balance hash to one committed value.
//
// The value changes with any deliberate change to the game's data or code that moves anything in the
// first level. After such a change, run
//     GORVANE_TEST_ECHO=1 scripts/test -R GoldenReplayTest
// and put the hash the failure prints into kGoldenHash below, in the same commit as the change.
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "game/lobby/GridType.h"
#include "game/services/GameEconomy.h"
#include "game/services/GridTokens.h"
#include "tests/app/autoplay/AutoplayFixture.h"

namespace gorvane::autoplay::testing {
namespace {

constexpr std::uint64_t kGoldenHash = 0x3107770ce6c4aa34;
constexpr std::uint32_t kSeed = 20260101;

// FNV-1a over the text of each value; numbers at a millimetre's grain, so the last bit of a float
// does not decide, a real move does.
class Hash {
public:
    void Add(std::string_view text) {
        for (const unsigned char c : text) {
            _value ^= c;
            _value *= 0x100000001b3ull;
        }
        _value ^= 0xff;
        _value *= 0x100000001b3ull;
    }
    void Add(double number) { Add(fmt::format("{}", std::llround(number * 1000.0))); }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325ull;
};

std::uint64_t HashOfTheGame(int& objects) {
    Hash hash;
    objects = 0;
    struct Context {
        Hash* hash;
        int* objects;
    } context{&hash, &objects};
    engine::detail::VisitSceneObjects(true, &context, [](void* c, engine::GameObject& go) {
        auto& ctx = *static_cast<Context*>(c);
        const engine::Transform& t = go.transform();
        ctx.hash->Add(go.name());
        for (const float v : {t.position().x, t.position().y, t.position().z, t.rotation().x, t.rotation().y,
                              t.rotation().z, t.rotation().w, t.localScale().x, t.localScale().y,
                              t.localScale().z})
            ctx.hash->Add(static_cast<double>(v));
        ++*ctx.objects;
        return true;
    });
    const auto economy = Gorvane::GameEconomy::Instance();
    hash.Add(static_cast<double>(economy->GetBalance(ResourceType::Dna)));
    hash.Add(static_cast<double>(economy->GetKeys()));
    hash.Add(static_cast<double>(economy->GetBalance(ResourceType::Doctor)));
    for (const auto grid : Gorvane::Merge::kGridTypeAll)
        hash.Add(static_cast<double>(economy->GridTokens()->GetBalance(grid)));
    return hash.value();
}

TEST_F(AutoplayTest, TheFirstLevelWithAFixedSeedEndsInTheCommittedState) {
    AutoplayBot bot(1, kSeed);
    ASSERT_TRUE(Play(bot, 1));
    ASSERT_FALSE(bot.Failed()) << bot.Problem();
    int objects = 0;
    const std::uint64_t hash = HashOfTheGame(objects);
    EXPECT_GT(objects, 100) << "the lobby's objects are all counted";
    EXPECT_EQ(hash, kGoldenHash) << fmt::format(
        "the game after level 1 hashes to 0x{:016x} over {} objects ({}); if the change that moved it is "
        "meant, set kGoldenHash in tests/app/autoplay/GoldenReplayTest.cpp to that value",
        hash, objects, bot.Records().front().Line());
}

}  // namespace
}  // namespace gorvane::autoplay::testing
