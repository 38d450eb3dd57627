#pragma once
// One analytics event as a JSON line, {"args":[...],"event":"...","time":...}, built into strings kept
// from one event to the next. Texts are escaped as JSON writes them; bytes that are not UTF-8 become
// U+FFFD instead of making a line no reader could take.
#include <string>
#include <string_view>

namespace engine {

class AnalyticsLine {
public:
    void Begin();
    void Add(int value);
    void Add(std::string_view text);
    void End(std::string_view event, float time);

    std::string_view Args() const { return _args; }
    std::string_view Text() const { return _line; }
    // Some text of this line had bytes that are not UTF-8.
    bool Replaced() const { return _replaced; }

private:
    void Separate();

    std::string _args;
    std::string _line;
    bool _replaced = false;
};

}  // namespace engine
