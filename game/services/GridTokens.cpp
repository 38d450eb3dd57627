/*
 * Keeps one balance per grid type in memory and writes each change through to PlayerPrefs at once.
 * Init has to come first: changes are worked out from the in-memory map, so an AddToken made
 * before the load would count from 0 and replace the stored amount. Level winnings gather in a
 * second map that is not stored until AddTempToTokens passes it through AddToken.
 */
#include "game/services/GridTokens.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/platform/DebugPanel.h"
#include "engine/storage/PlayerPrefs.h"

namespace Gorvane {

namespace {

std::string TokenKey(Merge::GridType type) {
    return "Token" + Merge::GridTypeName(type);
}

}  // namespace

void GridTokens::Init() {
    if (_initialized) return;
    _initialized = true;
    for (GridType type : _tokensType) {
        // The first entry wins: a list of Monster, Monster makes one balance and one warning.
        if (_tokens.contains(type)) {
            engine::Debug::LogWarning(
                "GridTokens: grid type {0} is listed twice on '{1}'; the second is ignored",
                Merge::GridTypeName(type), name());
            continue;
        }
        _tokens.emplace(type, GetSave(type));
    }
    ShowInfo();
    RegisterDebugOptions();
}

int GridTokens::GetSave(GridType type) const {
    const std::string key = TokenKey(type);
    // Writes to storage although the method is const: a type met for the first time gets its key
    // with 0.
    if (!engine::PlayerPrefs::HasKey(key)) engine::PlayerPrefs::SetInt(key, 0);
    return engine::PlayerPrefs::GetInt(key, 0);
}

void GridTokens::Save(GridType type, int value) const {
    engine::PlayerPrefs::SetInt(TokenKey(type), value);
}

int GridTokens::GetBalance(GridType type) const {
    // operator[] would add an entry and cannot be used on a const map; a type without an entry
    // reads as 0.
    const auto it = _tokens.find(type);
    return it == _tokens.end() ? 0 : it->second;
}

void GridTokens::AddToken(GridType type, int value) {
    const int balance = GetBalance(type) + value;
    _tokens[type] = balance;
    Save(type, balance);
    ShowInfo();
}

bool GridTokens::SpendTokens(GridType type, int amount) {
    // Checked before anything is written: with 30 tokens, spending 30 leaves 0 and succeeds, while
    // spending 31 gives -1 and changes neither the map nor storage.
    const int rest = GetBalance(type) - amount;
    if (rest < 0) return false;
    _tokens[type] = rest;
    Save(type, rest);
    ShowInfo();
    return true;
}

void GridTokens::AddTempTokens(const std::vector<UniqueReward>& reward) {
    // Two rewards of one grid type in a level add up.
    for (const UniqueReward& r : reward)
        _tempTokens[r.Type] += r.Count;
}

void GridTokens::AddTempToTokens() {
    // Wins of 3 and 2 for one type arrive here as a single count of 5, so a balance of 10 becomes
    // 15. Clearing afterwards keeps a second call from paying them again.
    const std::map<GridType, int> won = _tempTokens;
    for (const auto& [type, count] : won)
        AddToken(type, count);
    ClearTempReward();
}

void GridTokens::ShowInfo() const {
    if (!_showConsoleTokensInfo) return;
    for (const auto& [type, balance] : _tokens)
        engine::Debug::LogError("{0}: {1}", Merge::GridTypeName(type), balance);
}

void GridTokens::RegisterDebugOptions() {
    constexpr const char* kCategory = "Economy/Tokens";
    // The panel keeps these callbacks, so they hold a Ptr and test it on each use instead of
    // relying on a raw this.
    const engine::Ptr<GridTokens> self(this);
    auto& panel = engine::DebugPanel::Instance();
    panel.AddOption(engine::DebugOption::Int(
        "TokensType", kCategory, 1, [self] { return self ? static_cast<int>(self->_tempType) : 0; },
        [self](int v) {
            // Keeps the cast within 0 to 3: typing 7 selects 3, typing -1 selects 0.
            if (self) self->_tempType = static_cast<GridType>(std::clamp(v, 0, 3));
        }));
    panel.AddOption(engine::DebugOption::Int(
        "Tokens Value", kCategory, 1, [self] { return self ? self->_tempValue : 0; },
        [self](int v) {
            if (self) self->_tempValue = v;
        }));
    panel.AddOption(engine::DebugOption::Action("Add Tokens", kCategory, 1, [self] {
        if (self) self->AddToken(self->_tempType, self->_tempValue);
    }));
    panel.AddOption(engine::DebugOption::Action("Spend Tokens", kCategory, 1, [self] {
        if (self) self->SpendTokens(self->_tempType, self->_tempValue);
    }));
}

}  // namespace Gorvane
