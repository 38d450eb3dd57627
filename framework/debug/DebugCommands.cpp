/*
 * Turns a line of text into actions on two panels and answers with lines to print. Run trims the
 * line, splits off the verb and, for invoke and set, cuts the rest into category and name. The
 * debug package is asked first; when it has no such entry, the pair is taken as an option group
 * and a widget's caption or label. Those helpers act through the widgets' own buttons, fields and
 * toggles. No state is kept here: the panel and the consoles are looked up anew for each command.
 */
#include "framework/debug/DebugCommands.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Objects.h"
#include "engine/platform/DebugPanel.h"
#include "framework/debug/ErrorLog.h"
#include "framework/debug/OptionsCtrl.h"
#include "framework/debug/UIOptions.h"

namespace HyperFramework::CustomOptions {

namespace {

using Lines = std::vector<std::string>;

// The result is a view into the caller's text, so it lives no longer than that text; blank input
// gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// "<category> / <name>": the category may hold a bare slash ("Economy/Tokens"), not a spaced one.
bool SplitPath(std::string_view path, std::string_view& category, std::string_view& name) {
    // The first spaced slash splits, so "Economy/Tokens / Add" is cut at 14 and the name starts at
    // 17; a later " / " stays in the name.
    const std::size_t at = path.find(" / ");
    if (at == std::string_view::npos) return false;
    category = Trim(path.substr(0, at));
    name = Trim(path.substr(at + 3));
    return !category.empty() && !name.empty();
}

std::string LabelOf(const engine::Ptr<engine::Text>& t) {
    return t ? t->text() : std::string();
}

// The group views in the order the panel shows them.
std::vector<Option*> Groups(const OptionsCtrl& panel) {
    std::vector<Option*> views;
    // Dead or empty views must go before the sort, which reads each view's transform.
    for (const auto& [title, view] : panel.registeredOptions())
        if (view && view->IsAlive()) views.push_back(view.get());
    std::sort(views.begin(), views.end(), [](const Option* a, const Option* b) {
        return a->transform().GetSiblingIndex() < b->transform().GetSiblingIndex();
    });
    return views;
}

// Tries each widget kind in turn and needs its descriptor too, so a widget that was never filled,
// or is of another kind, ends up as "(empty)". A picker prints like "Player / Speed = 5 (1..10)
// [Apply]", without the brackets when it has no apply button.
std::string Describe(const std::string& group, Types::ABaseOption& w) {
    if (auto* n = dynamic_cast<Types::OptNum*>(&w); n && n->descriptor()) {
        const auto& d = *n->descriptor();
        return fmt::format("{} / {} = {} ({}..{}){}", group, d.Label, n->currValue(), d.ValMin, d.ValMax,
                           d.ApplyBtnName.empty() ? std::string() : " [" + d.ApplyBtnName + "]");
    }
    if (auto* s = dynamic_cast<Types::OptSlider*>(&w); s && s->descriptor()) {
        const auto& d = *s->descriptor();
        // The value is the text the widget shows, not the slider's raw position; the bounds are
        // ordered because FromVal may be the larger one.
        return fmt::format("{} / {} = {} ({}..{})", group, d.Label, LabelOf(s->viewResultField()),
                           std::min(d.FromVal, d.ToVal), std::max(d.FromVal, d.ToVal));
    }
    if (auto* b = dynamic_cast<Types::OptBool*>(&w); b && b->descriptor()) {
        const bool on = b->toggle() && b->toggle()->isOn();
        return fmt::format("{} / {} = {}", group, b->descriptor()->Label, on ? "True" : "False");
    }
    if (auto* r = dynamic_cast<Types::OptBtns*>(&w); r && r->descriptor()) {
        std::string row = group + " /";
        for (const ButtonStr& s : r->descriptor()->Buttons)
            row += " [" + s.Label + "]";
        return row;
    }
    return group + " / (empty)";
}

engine::Ptr<OptionsCtrl> Panel() {
    return UIOptions::Instance().Controller();
}

Option* FindGroup(const OptionsCtrl& panel, std::string_view title) {
    auto it = panel.registeredOptions().find(std::string(title));
    return it != panel.registeredOptions().end() && it->second ? it->second.get() : nullptr;
}

// Returns nothing when the options can be used, with view set to the group; otherwise returns the
// lines that explain the refusal. The group is looked up before visibility is checked, so a
// misspelled title is reported even while the panel is hidden.
std::optional<Lines> OptionPanelReady(std::string_view group, Option*& view) {
    const engine::Ptr<OptionsCtrl> panel = Panel();
    if (!panel) return Lines{"no custom options panel (the debug package makes one when it is enabled)"};
    view = FindGroup(*panel, group);
    if (view == nullptr) return Lines{fmt::format("no option group '{}'", group)};
    if (!panel->gameObject().activeInHierarchy())
        return Lines{"the custom options panel is hidden: invoke Default / CUSTOM OPTIONS first"};
    return std::nullopt;
}

// The first match in widget order wins, and the search ends there.
Lines PressOption(std::string_view group, std::string_view caption) {
    Option* view = nullptr;
    if (auto refused = OptionPanelReady(group, view)) return *refused;
    for (const auto& w : view->widgets()) {
        if (!w) continue;
        if (auto* r = dynamic_cast<Types::OptBtns*>(w.get()); r && r->descriptor()) {
            const auto& buttons = r->descriptor()->Buttons;
            // Captions come from the descriptor and buttons from the widget, paired by index; the
            // loop stops at the shorter list so neither is read past its end.
            for (std::size_t i = 0; i < buttons.size() && i < r->buttons().size(); ++i)
                if (buttons[i].Label == caption && r->buttons()[i]) {
                    r->buttons()[i]->Press();
                    return {fmt::format("pressed {} / {}", group, caption)};
                }
        }
        if (auto* n = dynamic_cast<Types::OptNum*>(w.get()); n && n->descriptor()) {
            const auto& d = *n->descriptor();
            // A picker answers to its button's caption or to its own label, but only if it has an
            // apply button at all.
            if (!d.ApplyBtnName.empty() && (d.ApplyBtnName == caption || d.Label == caption) &&
                n->applyBtn()) {
                n->applyBtn()->Press();
                return {fmt::format("pressed {} / {} with {}", group, d.ApplyBtnName, n->currValue())};
            }
        }
    }
    return {fmt::format("no button '{}' in '{}'", caption, group)};
}

// Spellings are case-sensitive, so "TRUE" is refused; out is written only on success.
bool ParseBool(std::string_view v, bool& out) {
    if (v == "1" || v == "true" || v == "True" || v == "on") return out = true, true;
    if (v == "0" || v == "false" || v == "False" || v == "off") return out = false, true;
    return false;
}

bool ParseFloat(std::string_view v, float& out) {
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    // The whole text has to be consumed: "1.5x" stops at the x and is refused, and so is an empty
    // value.
    return ec == std::errc() && end == v.data() + v.size();
}

Lines SetOption(std::string_view group, std::string_view label, std::string_view value) {
    Option* view = nullptr;
    if (auto refused = OptionPanelReady(group, view)) return *refused;
    for (const auto& w : view->widgets()) {
        if (!w) continue;
        if (auto* n = dynamic_cast<Types::OptNum*>(w.get());
            n && n->descriptor() && n->descriptor()->Label == label) {
            // The text goes in as typed, and the reply is read back from the widget, so it shows
            // the value the picker holds afterwards rather than an echo of the input.
            if (n->inputField()) n->inputField()->Type(std::string(value));
            return {Describe(std::string(group), *n)};
        }
        if (auto* s = dynamic_cast<Types::OptSlider*>(w.get());
            s && s->descriptor() && s->descriptor()->Label == label) {
            float x = 0;
            if (!ParseFloat(value, x)) return {fmt::format("'{}' is not a number", value)};
            const auto& d = *s->descriptor();
            // The slider takes a share of the span, not the value: with bounds 10 and 30, an input
            // of 15 gives (15 - 10) / 20 = 0.25. Equal bounds give 0 instead of a division by
            // zero.
            const float lo = std::min(d.FromVal, d.ToVal), span = std::max(d.FromVal, d.ToVal) - lo;
            if (s->slider()) s->slider()->SetValue(span > 0 ? (x - lo) / span : 0.0f);
            return {Describe(std::string(group), *s)};
        }
        if (auto* b = dynamic_cast<Types::OptBool*>(w.get());
            b && b->descriptor() && b->descriptor()->Label == label) {
            bool on = false;
            if (!ParseBool(value, on)) return {fmt::format("'{}' is not true or false", value)};
            if (b->toggle()) b->toggle()->SetIsOn(on);
            return {Describe(std::string(group), *b)};
        }
    }
    return {fmt::format("no option '{}' in '{}'", label, group)};
}

// The raw pointers own nothing and are meant for use within the current command only.
std::vector<ErrorLog*> Consoles() {
    std::vector<ErrorLog*> out;
    for (const auto& c : engine::FindObjectsOfType<ErrorLog>(true))
        if (c) out.push_back(c.get());
    return out;
}

const char* const kHelp[] = {
    "help                               these lines",
    "list                               debug panel entries, then custom option groups",
    "invoke <category> / <name>         run an entry, or press an option button by its caption",
    "set <category> / <name> = <value>  write an entry, or set an option by its label",
    "back                               close the custom options panel",
    "console                            what the log console lists",
    "clear                              empty the log console",
};

}  // namespace

Lines DebugCommands::List() {
    Lines out;
    auto& package = engine::DebugPanel::Instance();
    out.push_back(fmt::format("debug panel ({}, {}):", package.enabled() ? "enabled" : "disabled",
                              package.isPanelVisible() ? "shown" : "hidden"));
    for (std::string& line : package.Describe())
        out.push_back("  " + line);
    // The package's entries are listed even when there is no options panel.
    const engine::Ptr<OptionsCtrl> panel = Panel();
    if (!panel) {
        out.emplace_back("custom options: none");
        return out;
    }
    out.push_back(
        fmt::format("custom options ({}):", panel->gameObject().activeInHierarchy() ? "shown" : "hidden"));
    for (Option* view : Groups(*panel)) {
        const std::string title = LabelOf(view->titleLabel());
        for (const auto& w : view->widgets())
            if (w) out.push_back("  " + Describe(title, *w));
    }
    return out;
}

Lines DebugCommands::Run(std::string_view line) {
    line = Trim(line);
    if (line.empty()) return {};
    const std::size_t space = line.find(' ');
    const std::string_view verb = line.substr(0, space);
    // Without a space the verb is the whole line, and the rest must be set apart: substr at npos
    // would throw.
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : Trim(line.substr(space));

    if (verb == "help") return Lines(std::begin(kHelp), std::end(kHelp));
    if (verb == "list") return List();
    if (verb == "invoke") {
        std::string_view category, name;
        if (!SplitPath(rest, category, name)) return {"usage: invoke <category> / <name>"};
        auto& package = engine::DebugPanel::Instance();
        // A package entry hides an option button with the same category and name.
        if (package.Find(category, name) != nullptr) {
            package.Invoke(category, name);
            return {fmt::format("invoked {} / {}", category, name)};
        }
        return PressOption(category, name);
    }
    if (verb == "set") {
        // The last equals sign splits, so a name may contain one but a value can't: "A / x=y = 3"
        // sets "x=y" to "3".
        const std::size_t eq = rest.rfind('=');
        std::string_view category, name;
        if (eq == std::string_view::npos || !SplitPath(Trim(rest.substr(0, eq)), category, name))
            return {"usage: set <category> / <name> = <value>"};
        const std::string_view value = Trim(rest.substr(eq + 1));
        auto& package = engine::DebugPanel::Instance();
        if (const engine::DebugOption* entry = package.Find(category, name)) {
            // A refused value ends the command here; it is not tried on an option of the same
            // name.
            if (!package.SetValue(category, name, value)) return {fmt::format("'{}' was not taken", value)};
            // Read after the write, so the reply shows the text of the value now stored.
            return {fmt::format("{} / {} = {}", category, name, entry->ValueText())};
        }
        return SetOption(category, name, value);
    }
    if (verb == "back") {
        const engine::Ptr<OptionsCtrl> panel = Panel();
        if (!panel || !panel->gameObject().activeInHierarchy() || !panel->backButton())
            return {"the custom options panel is not shown"};
        // Closing goes through the panel's own button instead of hiding its object from here.
        panel->backButton()->Press();
        return {"custom options closed"};
    }
    if (verb == "console" || verb == "clear") {
        const std::vector<ErrorLog*> consoles = Consoles();
        if (consoles.empty()) return {"no log console (start with --console)"};
        Lines out;
        // With several consoles, clear answers once for each, and console joins their lines in the
        // order found.
        for (ErrorLog* c : consoles) {
            if (verb == "clear") {
                c->Clear();
                out.emplace_back("log console cleared");
            } else {
                for (std::string& l : c->Describe())
                    out.push_back(std::move(l));
            }
        }
        return out;
    }
    return {fmt::format("unknown command '{}' (try help)", verb)};
}

}  // namespace HyperFramework::CustomOptions
