#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/platform/ImGui.h"

namespace HyperFramework {

// Named styles in data: the console's skin is a list of style names.
struct GuiSkinData {
    std::vector<std::string> Styles;

    template <class V>
    void Fields(V& v) {
        v("Styles", Styles);
    }
};

// On-device console for testers: the game's log lines, errors and exceptions as a scrolling list,
// errors and exceptions collapsed to their title until tapped, with a "Clear Log" button.
class ErrorLog : public engine::Behaviour {
public:
    class IMessage {
    public:
        virtual ~IMessage() = default;
        virtual const std::string& Title() const = 0;
        virtual void SetTitle(std::string t) = 0;
        virtual const std::string& Message() const = 0;
        virtual void SetMessage(std::string m) = 0;
        virtual bool ExpandButtonActive() const = 0;
        virtual void SetExpandButtonActive(bool a) = 0;
    };

    // Both kinds keep the same three values; they differ only in how the console shows them.
    class StoredMessage : public IMessage {
    public:
        StoredMessage(std::string title, std::string message, bool hideBody)
            : _title(std::move(title)), _message(std::move(message)), _expandButtonActive(hideBody) {}
        const std::string& Title() const override { return _title; }
        void SetTitle(std::string t) override { _title = std::move(t); }
        const std::string& Message() const override { return _message; }
        void SetMessage(std::string m) override { _message = std::move(m); }
        bool ExpandButtonActive() const override { return _expandButtonActive; }
        void SetExpandButtonActive(bool a) override { _expandButtonActive = a; }

    private:
        std::string _title;
        std::string _message;
        bool _expandButtonActive;
    };

    class ErrorMessage final : public StoredMessage {
    public:
        using StoredMessage::StoredMessage;
    };

    class LogMessage final : public StoredMessage {
    public:
        using StoredMessage::StoredMessage;
    };

    // The newest entries kept: a long run drops the oldest rather than grow without end.
    static constexpr std::size_t kMaxMessages = 500;
    static constexpr const char* kClearLog = "Clear Log";

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void OnGUI();

    const std::deque<std::unique_ptr<IMessage>>& messages() const { return _messages; }
    bool hasNewLines() const { return _newAdd; }
    // Entries listed since creation, dropped or cleared ones included.
    std::uint64_t totalAdded() const { return _totalAdded; }
    // What the list shows, one line an entry: "[+] title" while collapsed, else "title message".
    std::vector<std::string> Describe() const;
    static std::string Describe(const IMessage& m);
    // Empties the list, as the button does.
    void Clear() { _messages.clear(); }

    template <class V>
    void Fields(V& v) {
        v("MySkin", MySkin);
    }

    GuiSkinData MySkin;

private:
    void OnLogEntry(const engine::LogEntry& e) { HandleLog(e.condition, e.stackTrace, e.type); }
    void Append(std::unique_ptr<IMessage> m);
    bool IsLog(const IMessage& m) const { return dynamic_cast<const LogMessage*>(&m) != nullptr; }

    std::deque<std::unique_ptr<IMessage>> _messages;
    float _screenWidth = 0, _screenHeight = 0;
    engine::Vector2 _scrollPos{0, 0};
    bool _newAdd = false;
    std::uint64_t _totalAdded = 0;
    engine::GUIStyle _titleStyle, _titleLogStyle, _messStyle, _messLogStyle;

    engine::GUISkin _skin;
    engine::Delegate<void(const engine::LogEntry&)> _logListener;
    engine::Delegate<void()> _guiHandler;
};

}  // namespace HyperFramework
