/*
 * Turns a list of option descriptors into widgets: for each one it finds the template for its kind
 * in the type table, copies it into the content container and lets the copy build itself.
 */
#include "framework/debug/Option.h"

#include "engine/core/Debug.h"
#include "engine/scene/Instantiate.h"

namespace HyperFramework::CustomOptions {

namespace {
// The descriptor when it is of the class its kind names, else none.
std::shared_ptr<IBaseOption> OfItsClass(const std::shared_ptr<IBaseOption>& d) {
    // Dereferences d, so callers pass a non-null one. A kind that disagrees with the actual class
    // gives null, which the widget's Build answers with a warning.
    switch (d->Type()) {
        case Types::OptionType::Numeric:
            return std::dynamic_pointer_cast<NumericOption>(d);
        case Types::OptionType::Slider:
            return std::dynamic_pointer_cast<SliderOption>(d);
        case Types::OptionType::Bool:
            return std::dynamic_pointer_cast<BoolOption>(d);
        case Types::OptionType::ButtonGroup:
            return std::dynamic_pointer_cast<ButtonsHorGroup>(d);
    }
    return nullptr;
}

bool IsKnown(Types::OptionType t) {
    const auto v = static_cast<std::int32_t>(t);
    // Relies on the kinds running from 0 with ButtonGroup last; a kind added after it would be
    // skipped until this bound moves.
    return v >= 0 && v <= static_cast<std::int32_t>(Types::OptionType::ButtonGroup);
}
}  // namespace

void Option::Build(const std::string& title, const std::vector<std::shared_ptr<IBaseOption>>& options) {
    if (_title_tField) _title_tField->SetText(title);
    for (const auto& d : options) {
        // Null descriptors and unknown kinds are passed over silently, while a known kind without
        // a template is logged below.
        if (!d || !IsKnown(d->Type())) continue;
        const Types::DatabaseOptTypes::OptTypeData* entry =
            _database_types ? _database_types->Find(d->Type()) : nullptr;
        if (entry == nullptr || !entry->Option) {
            engine::Debug::LogWarning("Option '{0}': no widget template for option kind {1}; skipped", title,
                                      static_cast<int>(d->Type()));
            continue;
        }
        // Counted before the copy is made, so the count can exceed the number of widgets if a copy
        // fails.
        ++_countOptions;
        engine::Ptr<Types::ABaseOption> widget = engine::Instantiate(entry->Option, _contentContainer);
        if (!widget) continue;
        _widgets.push_back(widget);
        widget->Build(OfItsClass(d));
    }
}

}  // namespace HyperFramework::CustomOptions
