/*
 * Collects log entries and draws them as a scrolling list. Awake subscribes to the log and the
 * GUI, and OnDestroy undoes both. Each log entry passes through HandleLog, which picks title, body
 * and collapsed state, to Append, which keeps the list bounded. OnGUI draws that list and changes
 * it in response to taps, while DebugConsole reads the same list and its running total to print
 * new entries.
 */
#include "framework/debug/ErrorLog.h"

#include <limits>

#include "engine/core/Systems.h"
#include "engine/render/Rect.h"
#include "engine/render/Screen.h"

namespace HyperFramework {

void ErrorLog::Awake() {
    // The skin has to hold its styles before the lookups below ask for them by name.
    for (const std::string& name : MySkin.Styles)
        _skin.AddStyle(engine::GUIStyle(name));
    _messStyle = _skin.GetStyle("ErrorMess");
    _titleStyle = _skin.GetStyle("ErrorTitle");
    _messLogStyle = _skin.GetStyle("LogMess");
    _titleLogStyle = _skin.GetStyle("LogTitle");
    // The delegates are kept in members because OnDestroy needs the same ones to unsubscribe.
    _logListener = engine::Delegate<void(const engine::LogEntry&)>(this, &ErrorLog::OnLogEntry);
    engine::Debug::logMessageReceived().AddListener(_logListener);
    _guiHandler = engine::Delegate<void()>(this, &ErrorLog::OnGUI);
    engine::ImGuiSystem::Instance().AddHandler(_guiHandler);
}

void ErrorLog::Start() {
    _screenWidth = static_cast<float>(engine::Screen::width());
    _screenHeight = static_cast<float>(engine::Screen::height());
}

void ErrorLog::OnDestroy() {
    // A console that outlived its scene must not keep a dead listener on the log for the whole run.
    engine::Debug::logMessageReceived().RemoveListener(_logListener);
    // The lookup can come back null, and then there is no handler to remove.
    if (auto* gui = engine::FindSystem<engine::ImGuiSystem>()) gui->RemoveHandler(_guiHandler);
}

void ErrorLog::Append(std::unique_ptr<IMessage> m) {
    // Dropping before adding keeps the size at 500 or less. The 501st entry pushes out the first,
    // while the total still rises to 501, which is how DebugConsole notices additions to a full
    // list.
    if (_messages.size() >= kMaxMessages) _messages.pop_front();
    _messages.push_back(std::move(m));
    ++_totalAdded;
}

void ErrorLog::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type) {
    _newAdd = true;
    switch (type) {
        case engine::LogType::Exception:
            // An exception's own text is the title, so it is readable while collapsed. An error
            // collapses to "Error:" and keeps its text in the body. The final true is what starts
            // both collapsed.
            Append(std::make_unique<ErrorMessage>(logString, "\nStack Trace:" + stackTrace, true));
            break;
        case engine::LogType::Log:
            Append(std::make_unique<LogMessage>("Log:", logString, false));
            break;
        case engine::LogType::Error:
            Append(std::make_unique<ErrorMessage>("Error:", logString + "\nStack Trace:" + stackTrace, true));
            break;
        // Warnings and asserts are not listed and do not raise the total, so DebugConsole does not
        // echo them either.
        case engine::LogType::Warning:
        case engine::LogType::Assert:
            break;
    }
}

void ErrorLog::OnGUI() {
    engine::GUI::SetSkin(&_skin);
    engine::GUILayout::BeginArea(engine::Rect(0, 25, _screenWidth, _screenHeight - 25));
    _scrollPos = engine::GUILayout::BeginScrollView(_scrollPos);
    for (const auto& entry : _messages) {
        const bool log = IsLog(*entry);
        const engine::GUIStyle* title = log ? &_titleLogStyle : &_titleStyle;
        const engine::GUIStyle* body = log ? &_messLogStyle : &_messStyle;
        // A collapsed entry is drawn as a button, and pressing it clears the flag so that the next
        // pass draws title and body. Nothing in this class collapses it again.
        if (entry->ExpandButtonActive()) {
            if (engine::GUILayout::Button(entry->Title(), title, {engine::GUILayout::ExpandWidth(false)}))
                entry->SetExpandButtonActive(false);
        } else {
            engine::GUILayout::BeginHorizontal();
            engine::GUILayout::Box(entry->Title(), title);
            engine::GUILayout::EndHorizontal();
            engine::GUILayout::Space(0);
            engine::GUILayout::BeginHorizontal();
            engine::GUILayout::Box(entry->Message(), body);
            engine::GUILayout::EndHorizontal();
        }
        engine::GUILayout::Space(10);
    }
    engine::GUILayout::EndScrollView();
    if (_newAdd) {
        _newAdd = false;
        // Takes effect at the next BeginScrollView: a position beyond any content asks for the end
        // of the list without having to know its height.
        _scrollPos.y = std::numeric_limits<float>::infinity();
    }
    engine::GUILayout::EndArea();
    // The button sits in the strip left free above the area: 2 + 23 gives the 25 at which the list
    // begins. Clearing after the loop keeps its iteration valid, and _totalAdded stays, so
    // DebugConsole's count still fits.
    if (!_messages.empty() && engine::GUI::Button(engine::Rect(2, 2, 74, 23), kClearLog)) _messages.clear();
}

std::vector<std::string> ErrorLog::Describe() const {
    std::vector<std::string> lines;
    lines.reserve(_messages.size());
    for (const auto& m : _messages)
        lines.push_back(Describe(*m));
    return lines;
}

std::string ErrorLog::Describe(const IMessage& m) {
    // A plain log "hi" gives "Log: hi"; an error gives "[+] Error:" until it is expanded.
    return m.ExpandButtonActive() ? "[+] " + m.Title() : m.Title() + " " + m.Message();
}

}  // namespace HyperFramework
