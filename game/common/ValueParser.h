#pragma once
#include <array>
#include <string>
#include <string_view>

// Number texts of balances and prices: whole numbers with a magnitude suffix from ten thousand on.
class ValueParser {
public:
    ValueParser() = delete;

    static constexpr std::array<std::string_view, 13> names{"",  "K", "M", "B", "t", "q", "Q",
                                                            "s", "S", "o", "n", "d", "U"};

    // Plain text below 10000 (below 1000 when `shorts`); above, thousands are divided off while
    // the rest stays large enough, and the whole number gets the suffix of its magnitude.
    static std::string Parse(float digit, bool shorts);
    // "2.5K" gives "2500" (suffixes K, M, B, T); a text that is no number gives "" and a warning.
    static std::string UnParse(std::string_view val);
    static float CalculatePercent(float value, float percentValue) { return value * percentValue / 100; }
};
