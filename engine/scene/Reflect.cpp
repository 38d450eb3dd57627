/*
 * Implements the non-template half of field visiting: turning JSON values into C++ values and
 * back, so that the templates in the header need only a forward declaration of the JSON type. On
 * load, the visitor looks a key up through Take, a Read overload chosen by the field's type
 * converts it, and Finish then reports the keys that were not asked for. A value of the wrong kind
 * becomes an error in the shared LoadContext and leaves the field as it was. References are only
 * queued there, to be filled by LoadContext::ResolveReferences once the objects exist. On save,
 * the writer produces forms that the reader accepts.
 */
#include "engine/scene/Reflect.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Resources.h"

namespace engine {

using json = nlohmann::json;

// --- enumerations ---------------------------------------------------------------------------------

const std::string* EnumInfo::NameOf(std::int64_t value) const {
    // Linear search in declaration order, so when two members share a value the first one declared
    // gives the name. The returned pointer aims into `members` and lasts only as long as that
    // vector is unchanged.
    for (const auto& [n, v] : members)
        if (v == value) return &n;
    return nullptr;
}

// `out` is written only on a match, so a caller's value survives an unknown name. The comparison
// is exact, case included.
bool EnumInfo::ValueOf(std::string_view name, std::int64_t& out) const {
    for (const auto& [n, v] : members) {
        if (n == name) {
            out = v;
            return true;
        }
    }
    return false;
}

namespace detail {
// Names and values are paired by position, so both must be in declaration order. For "A, B = 3, C"
// with values {0, 3, 4} the result is A=0, B=3, C=4; the text after '=' is never evaluated.
EnumInfo MakeEnumInfo(std::string_view names, const std::int64_t* values, std::size_t count) {
    EnumInfo info;
    std::size_t i = 0;
    while (!names.empty() && i < count) {
        const std::size_t comma = names.find(',');
        std::string_view item = names.substr(0, comma);
        // After the last item no comma is left, and the empty view ends the loop.
        names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
        item = item.substr(0, item.find('='));  // "B = 3" names B
        // The cast matters: std::isspace is undefined for negative char values.
        const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
        while (!item.empty() && isSpace(item.front()))
            item.remove_prefix(1);
        while (!item.empty() && isSpace(item.back()))
            item.remove_suffix(1);
        info.members.emplace_back(std::string(item), values[i++]);
    }
    return info;
}
}  // namespace detail

// --- reader ---------------------------------------------------------------------------------------

FieldReader::FieldReader(LoadContext& ctx, const json& object, std::string where)
    : _ctx(ctx), _object(object), _where(std::move(where)) {}

FieldReader::~FieldReader() = default;

const json* FieldReader::Take(const char* name) {
    // Recorded even when the key is absent; Finish compares the object's keys with this list.
    _taken.emplace_back(name);
    if (!_object.is_object()) return nullptr;
    auto it = _object.find(name);
    return it == _object.end() ? nullptr : &*it;
}

// Must run after the record's Fields, since a key not yet taken by then counts as unknown.
void FieldReader::Finish() {
    if (!_object.is_object()) return;
    for (auto it = _object.begin(); it != _object.end(); ++it) {
        if (std::find(_taken.begin(), _taken.end(), it.key()) == _taken.end())
            _ctx.Error(_where, fmt::format("unknown field '{}'", it.key()));
    }
}

void FieldReader::Fail(std::string_view name, std::string_view what) {
    _ctx.Error(_where, fmt::format("field '{}': {}", name, what));
}

void FieldReader::Read(const json& j, bool& v, std::string_view name) {
    if (j.is_boolean()) {
        v = j.get<bool>();
    } else if (j.is_number_integer() && (j.get<std::int64_t>() == 0 || j.get<std::int64_t>() == 1)) {
        v = j.get<std::int64_t>() != 0;
    } else {
        Fail(name, "expected true or false");
    }
}

namespace {
// A double beyond the float range does not narrow (undefined behaviour); such data is refused.
bool FitsFloat(const json& j) {
    return std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}
}  // namespace

void FieldReader::Read(const json& j, float& v, std::string_view name) {
    // Checked before the double overload runs, because that one accepts the full double range:
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38.
    if (j.is_number() && !FitsFloat(j)) {
        Fail(name, "number out of range");
        return;
    }
    // Starts from the current value, so if the double overload refuses the input, the final cast
    // puts the same float back.
    double d = v;
    Read(j, d, name);
    v = static_cast<float>(d);
}

void FieldReader::Read(const json& j, double& v, std::string_view name) {
    if (j.is_number()) {
        v = j.get<double>();
    } else {
        Fail(name, "expected a number");
    }
}

void FieldReader::Read(const json& j, std::string& v, std::string_view name) {
    if (j.is_string()) {
        v = j.get<std::string>();
    } else if (j.is_null()) {
        // Null is accepted as an empty text, not as "keep the default".
        v.clear();
    } else {
        Fail(name, "expected a text");
    }
}

namespace {
bool ReadFloats(const json& j, float* out, std::size_t n) {
    // The exact length test lets callers try four numbers and then three on the same value.
    if (!j.is_array() || j.size() != n) return false;
    // All elements are checked before the first is stored, so `out` is untouched on failure.
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number() || !FitsFloat(j[i])) return false;
    }
    for (std::size_t i = 0; i < n; ++i)
        out[i] = j[i].get<float>();
    return true;
}
}  // namespace

void FieldReader::Read(const json& j, Vector2& v, std::string_view name) {
    float f[2];
    if (ReadFloats(j, f, 2))
        v = {f[0], f[1]};
    else
        Fail(name, "expected [x, y]");
}

void FieldReader::Read(const json& j, Vector3& v, std::string_view name) {
    float f[3];
    if (ReadFloats(j, f, 3))
        v = {f[0], f[1], f[2]};
    else
        Fail(name, "expected [x, y, z]");
}

void FieldReader::Read(const json& j, Vector4& v, std::string_view name) {
    float f[4];
    if (ReadFloats(j, f, 4))
        v = {f[0], f[1], f[2], f[3]};
    else
        Fail(name, "expected [x, y, z, w]");
}

void FieldReader::Read(const json& j, Quaternion& v, std::string_view name) {
    float f[4];
    if (ReadFloats(j, f, 4)) {
        // The file order is x, y, z, w, but this constructor takes w first.
        v = Quaternion(f[3], f[0], f[1], f[2]);
    } else if (ReadFloats(j, f, 3)) {
        v = Euler(Vector3{f[0], f[1], f[2]});
    } else {
        Fail(name, "expected [x, y, z, w] or Euler angles [x, y, z]");
    }
}

void FieldReader::Read(const json& j, Color& v, std::string_view name) {
    float f[4];
    if (ReadFloats(j, f, 4)) {
        v = Color{f[0], f[1], f[2], f[3]};
    } else if (ReadFloats(j, f, 3)) {
        v = Color{f[0], f[1], f[2], 1.0f};
    } else if (j.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        const std::string s = j.get<std::string>();
        // The digits are verified up front because std::stoi throws on text without digits and
        // would stop quietly at a bad second one.
        const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                        std::all_of(s.begin() + 1, s.end(),
                                    [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!ok) {
            Fail(name, "expected [r, g, b, a] or \"#RRGGBBAA\"");
            return;
        }
        // Two hex digits scaled to 0..1. "#FF8000" gives 1.0, 128/255 (about 0.502) and 0, with
        // alpha 1 as there is no fourth pair.
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        v = Color{byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    } else {
        Fail(name, "expected [r, g, b, a] or \"#RRGGBBAA\"");
    }
}

// `lo` and `hi` are the limits of the field's own type, so 300 for an 8-bit field is an error
// rather than a wrapped value. `out` is set only on success.
bool FieldReader::ReadInteger(const json& j, std::int64_t& out, std::int64_t lo, std::int64_t hi,
                              std::string_view name) {
    std::int64_t x = 0;
    // Tested first because is_number_integer is also true for unsigned values, and one above
    // INT64_MAX would turn negative in the cast.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) {
            Fail(name, "number out of range");
            return false;
        }
        x = static_cast<std::int64_t>(u);
    } else if (j.is_number_integer()) {
        x = j.get<std::int64_t>();
    } else if (const double d = j.is_number_float() ? j.get<double>() : 0.5;
               d >= -9.2e18 && d <= 9.2e18 && d == std::trunc(d)) {
        // Range first: converting a double beyond int64 is undefined.
        x = static_cast<std::int64_t>(d);
    } else {
        Fail(name, "expected a whole number");
        return false;
    }
    if (x < lo || x > hi) {
        Fail(name, fmt::format("number {} out of range", x));
        return false;
    }
    out = x;
    return true;
}

bool FieldReader::ReadEnum(const json& j, const EnumInfo* info, std::int64_t& out, std::string_view name) {
    if (j.is_string()) {
        if (info && info->ValueOf(j.get<std::string>(), out)) return true;
        Fail(name, fmt::format("unknown enumeration member '{}'", j.get<std::string>()));
        return false;
    }
    if (j.is_number_integer()) {
        // A number is passed on without checking that a member has it; FieldValidator is what
        // reports values without a name.
        out = j.get<std::int64_t>();
        return true;
    }
    Fail(name, "expected an enumeration member name or number");
    return false;
}

void FieldReader::ReadReference(const json& j, void* slot, PtrAssign assign, std::string_view name) {
    if (j.is_null()) {
        // Null needs no lookup, so the slot is emptied at once instead of being queued.
        assign(slot, nullptr);
        return;
    }
    if (!j.is_string() || j.get_ref<const std::string&>().empty()) {
        Fail(name, "expected a reference (\"@Path/To:Type\", a resources path or null)");
        return;
    }
    // The target may not be built yet, so the slot's address is stored. The field must not move
    // until references are resolved, which is why vectors are sized before their elements are
    // read.
    _ctx.AddReference(j.get<std::string>(), slot, assign, fmt::format("{}.{}", _where, name));
}

std::size_t FieldReader::ArraySize(const json& j, std::string_view name) {
    if (j.is_array()) return j.size();
    Fail(name, "expected a list");
    // Distinct from 0: an empty list clears the vector, while a value that is not a list leaves it
    // alone.
    return kNotArray;
}

const json& FieldReader::ArrayAt(const json& j, std::size_t i) {
    // `i` must be below the array's size; the const operator[] does no bounds check.
    return j[i];
}

bool FieldReader::IsObject(const json& j, std::string_view name) {
    if (j.is_object()) return true;
    Fail(name, "expected an object");
    return false;
}

// --- writer ---------------------------------------------------------------------------------------

FieldWriter::FieldWriter(json& out, const GameObject* root) : _out(out), _root(root) {
    // An existing object keeps its keys, and fields written later replace those of the same name.
    if (!_out.is_object()) _out = json::object();
}

json& FieldWriter::Slot(const char* name) {
    // Inserts a null entry when the key is missing, so there is always a value to write into.
    return _out[name];
}
void FieldWriter::MakeArray(json& j) {
    j = json::array();
}
void FieldWriter::MakeObject(json& j) {
    j = json::object();
}
json& FieldWriter::Append(json& j) {
    j.push_back(nullptr);
    // The next Append to the same array may invalidate this reference, so each element must be
    // written before another is added.
    return j.back();
}

void FieldWriter::Write(json& j, const bool& v) {
    j = v;
}
void FieldWriter::Write(json& j, const float& v) {
    j = v;
}
void FieldWriter::Write(json& j, const double& v) {
    j = v;
}
void FieldWriter::Write(json& j, const std::string& v) {
    j = v;
}
void FieldWriter::Write(json& j, const Vector2& v) {
    j = json::array({v.x, v.y});
}
void FieldWriter::Write(json& j, const Vector3& v) {
    j = json::array({v.x, v.y, v.z});
}
void FieldWriter::Write(json& j, const Vector4& v) {
    j = json::array({v.x, v.y, v.z, v.w});
}
void FieldWriter::Write(json& j, const Quaternion& v) {
    j = json::array({v.x, v.y, v.z, v.w});
}
void FieldWriter::Write(json& j, const Color& v) {
    j = json::array({v.r, v.g, v.b, v.a});
}
void FieldWriter::WriteInteger(json& j, std::int64_t v) {
    j = v;
}

void FieldWriter::WriteEnum(json& j, const EnumInfo* info, std::int64_t v) {
    const std::string* n = info ? info->NameOf(v) : nullptr;
    if (n)
        j = *n;
    else
        j = v;
}

void FieldWriter::WriteReference(json& j, const Object* target) {
    if (!target) {
        j = nullptr;
        return;
    }
    // The resources path is tried first, so a target that has one is written that way even if it
    // also lies inside the root's tree.
    const std::string path = Resources::PathOf(*target);
    if (!path.empty()) {
        j = path;
        return;
    }
    const GameObject* go = dynamic_cast<const GameObject*>(target);
    const Component* c = dynamic_cast<const Component*>(target);
    // A component is located through its owning object; its type name is added further down.
    if (c) go = &c->gameObject();
    if (go && _root) {
        const GameObject* top = &go->transform().root().gameObject();
        // Only targets under the same top object can be named by an "@" path. With `_root` null,
        // such references end up as null.
        if (top == _root) {
            std::string ref = fmt::format("@{}", ObjectPath(*go));
            // The type is spelled out because a path alone would load as the first component that
            // fits the field. A component on WinScreen under Canvas becomes "@Canvas/WinScreen:"
            // plus its registered name.
            if (c) ref += fmt::format(":{}", ComponentRegistry::NameOf(*c));
            j = ref;
            return;
        }
    }
    j = nullptr;
}

}  // namespace engine
