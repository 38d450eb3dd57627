/*
 * Hands out class ids as positions in one program-wide list and keeps a row of answers for each
 * class that is asked about. Every row must be as long as the id list, because callers index it by
 * id without a check; NewTypeId therefore lengthens them all. Each row also has a mirror pointer
 * that follows its bytes.
 */
#include "engine/core/TypeId.h"

#include <cassert>
#include <memory>

#include "engine/core/Component.h"

namespace engine::detail {

namespace {
// A fact of the program, shared by every engine it runs.
struct TypeTable {
    std::vector<const std::type_info*> types{nullptr};  // id 0 names nothing
    std::vector<std::unique_ptr<KindRow>> rows;         // stable addresses: KindRowOf keeps one
};
TypeTable& Table() {
    static TypeTable t;
    return t;
}
}  // namespace

TypeId NewTypeId(const std::type_info& type) {
    TypeTable& t = Table();
    t.types.push_back(&type);
    for (const auto& row : t.rows) {
        // Growing may move the bytes, so the mirror is aimed again right after; otherwise fast
        // look-ups would read freed memory.
        row->answers.resize(t.types.size(), KindRow::kUnknown);
        *row->mirror = row->answers.data();
    }
    return static_cast<TypeId>(t.types.size() - 1);
}

TypeId TypeIdCount() {
    return static_cast<TypeId>(Table().types.size() - 1);
}

const std::type_info& TypeOfId(TypeId id) {
    const TypeTable& t = Table();
    assert(id > 0 && id < t.types.size() && "an id TypeIdOf never made");
    return *t.types[id];
}

KindRow& NewKindRow(TypeId queried, bool (*is)(const Component&), const std::uint8_t** mirror) {
    TypeTable& t = Table();
    auto row = std::make_unique<KindRow>();
    row->answers.assign(t.types.size(), KindRow::kUnknown);
    // A class is itself, so this answer needs no component to test.
    row->answers[queried] = KindRow::kYes;
    row->is = is;
    row->mirror = mirror;
    *mirror = row->answers.data();
    t.rows.push_back(std::move(row));
    return *t.rows.back();
}

bool Learn(KindRow& row, TypeId type, const Component& c) {
    assert(typeid(c) == TypeOfId(type) && "a component filed under another class's id");
    // The slow test runs here, and its answer is recorded so that later look-ups for this pair
    // read one byte.
    const bool yes = row.is(c);
    row.answers[type] = yes ? KindRow::kYes : KindRow::kNo;
    return yes;
}

}  // namespace engine::detail
