/*
 * Holds the table that links event enumeration ids to registered names, and uses it to turn values
 * into text and back. An id is handed out on first use, by Register or by ValueOf, so an
 * enumeration can have an id without a table entry; NameOf and Format then return empty text.
 */
#include "toolkit/events/LESEnumTypes.h"

#include <charconv>
#include <vector>

#include "engine/core/Debug.h"

namespace Quarn::Events {

namespace {
struct TypeEntry {
    std::int32_t id = 0;
    std::string name;
    // May be null; Parse and Format then work with numbers only.
    const engine::EnumInfo* info = nullptr;
    LES_EventAttribute attribute;
};
std::vector<TypeEntry>& Table() {
    // Built on the first call, so a registration made from another file's static initializer finds
    // it ready.
    static std::vector<TypeEntry> table;
    return table;
}
// The result points into the vector, so it must not be kept across a later Add, which may
// reallocate.
const TypeEntry* ById(std::int32_t id) {
    for (const TypeEntry& e : Table())
        if (e.id == id) return &e;
    return nullptr;
}
const TypeEntry* ByName(std::string_view name) {
    for (const TypeEntry& e : Table())
        if (e.name == name) return &e;
    return nullptr;
}
}  // namespace

std::int32_t LESEnumTypes::NextId() {
    // Starts at 1: a type id is never 0, so no real event id is ever 0 ("not computed yet").
    static std::int32_t next = 0;
    // IdOf stores the result in a static per type, so each enumeration draws one number, in order
    // of first use.
    return ++next;
}

void LESEnumTypes::Add(std::int32_t id, std::string_view fullName, const engine::EnumInfo* info,
                       LES_EventAttribute attribute) {
    if (const TypeEntry* byName = ByName(fullName)) {
        // Registering the same name for the same type again passes silently.
        if (byName->id != id)
            engine::Debug::LogWarning("Event enumeration name {0} is taken by another type", fullName);
        return;
    }
    if (ById(id)) return;  // one name per type: the first wins
    Table().push_back({id, std::string(fullName), info, std::move(attribute)});
}

std::int32_t LESEnumTypes::Find(std::string_view fullName) {
    const TypeEntry* e = ByName(fullName);
    return e ? e->id : 0;
}

// The view refers to the table entry, so copy the text if it must outlast further registrations.
std::string_view LESEnumTypes::NameOf(std::int32_t type) {
    const TypeEntry* e = ById(type);
    return e ? std::string_view(e->name) : std::string_view();
}

const LES_EventAttribute* LESEnumTypes::AttributeOf(std::int32_t type) {
    const TypeEntry* e = ById(type);
    return e ? &e->attribute : nullptr;
}

bool LESEnumTypes::Parse(std::string_view text, EnumValue& out) {
    // Enumeration names contain "::" themselves, so the last one is the separator:
    // "Quarn::Generated::Enums::MergeUI::OnOpenNewItem" splits into the registered name and
    // "OnOpenNewItem", which gives the value 1.
    const std::size_t split = text.rfind("::");
    if (split == std::string_view::npos) return false;
    const TypeEntry* e = ByName(text.substr(0, split));
    if (!e) return false;
    const std::string_view member = text.substr(split + 2);
    std::int64_t v = 0;
    if (e->info && e->info->ValueOf(member, v)) {
        out = {e->id, static_cast<std::int32_t>(v)};
        return true;
    }
    std::int32_t number = 0;
    const auto [end, err] = std::from_chars(member.data(), member.data() + member.size(), number);
    // The whole member text must be a 32-bit number: "5" and "-1" pass, while "5x" and an empty
    // member fail and leave out untouched.
    if (err != std::errc() || end != member.data() + member.size() || member.empty()) return false;
    out = {e->id, number};
    return true;
}

std::string LESEnumTypes::Format(const EnumValue& value) {
    const TypeEntry* e = value ? ById(value.type) : nullptr;
    if (!e) return {};
    if (e->info)
        if (const std::string* member = e->info->NameOf(value.value)) return e->name + "::" + *member;
    // A value without a member name is written as its number, such as "::7", which Parse reads
    // back.
    return e->name + "::" + std::to_string(value.value);
}

}  // namespace Quarn::Events
