/*
 * Writes a tree of boxed values into a CBOR document and rebuilds it, using per-type function
 * tables held in one process-wide registry. Serialize goes through EncodeAny, which puts a kind
 * name before each boxed value, and Encode, which writes the bare payload of a known type;
 * Deserialize mirrors this with DecodeAny and Decode. The two halves of each pair call one
 * another, because a container or record may hold std::any members again, and a depth count
 * travels along to bound the recursion. Types have to be registered before a graph that holds them
 * is written or read. The same registry gives AnyKeyLess its order among enumeration keys.
 */
#include "engine/storage/ObjectGraph.h"

#include <nlohmann/json.hpp>

#include <cassert>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace engine {

namespace graph {

namespace {

using Json = nlohmann::json;

// Raised while a graph is being written or read, and turned into a false result with its text by
// Serialize and Deserialize. Misuse at registration throws std::logic_error instead, which leaves
// AddType uncaught.
struct GraphError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Depth 64 still passes and 65 throws. A boxed list costs two steps, one for its tag and one for
// its items: the root list is encoded at depth 1 and its items at 2, so the 32nd nested AnyList
// sits at 63 and its items at 64, while a 33rd would reach 65.
constexpr int kMaxDepth = 64;
constexpr const char* kNull = "null";

void CheckDepth(int depth) {
    if (depth > kMaxDepth) throw GraphError("nested deeper than the limit");
}

// The built-in kinds, each with the name it carries in files.
enum class Scalar { None, Bool, I32, I64, F32, F64, Str, Any };

// Includes std::any, which kScalars leaves out: it is a kind a member or element can have, but not
// one that is written as the tag of a boxed value.
Scalar ScalarOf(std::type_index t) {
    if (t == typeid(bool)) return Scalar::Bool;
    if (t == typeid(std::int32_t)) return Scalar::I32;
    if (t == typeid(std::int64_t)) return Scalar::I64;
    if (t == typeid(float)) return Scalar::F32;
    if (t == typeid(double)) return Scalar::F64;
    if (t == typeid(std::string)) return Scalar::Str;
    if (t == typeid(std::any)) return Scalar::Any;
    return Scalar::None;
}

// `ops` stays as the first add left it. A type known only as a part of another has an empty
// descriptor, and that emptiness is what keeps it from being boxed or used as a boxed map key.
struct Entry {
    TypeOps ops;
    std::string name;        // enumerations and records named by their registration
    std::string descriptor;  // the kind written before a boxed value; empty while untagged
    int rank = 0;            // tagged enumerations: their order among map keys
};

// The type-erased operations of one built-in kind. `peek` and `poke` return the address of the
// value inside the box, or null when the box holds another type.
struct ScalarKind {
    std::type_index type;
    const char* descriptor;
    std::any (*make)();
    const void* (*peek)(const std::any&);
    void* (*poke)(std::any&);
};

template <class T>
ScalarKind MakeScalar(const char* descriptor) {
    return {typeid(T), descriptor, [] { return std::any(T{}); },
            [](const std::any& a) -> const void* { return std::any_cast<T>(&a); },
            [](std::any& a) -> void* { return std::any_cast<T>(&a); }};
}

// These descriptors are written into files, so changing one makes existing graphs that use it
// unreadable. The order of the rows carries no meaning, since lookups compare types.
const ScalarKind kScalars[] = {
    MakeScalar<bool>("bool"), MakeScalar<std::int32_t>("i32"), MakeScalar<std::int64_t>("i64"),
    MakeScalar<float>("f32"), MakeScalar<double>("f64"),       MakeScalar<std::string>("str"),
};

const ScalarKind* ScalarKindOf(std::type_index type) {
    for (const ScalarKind& s : kScalars)
        if (s.type == type) return &s;
    return nullptr;
}

// `byType` holds container, enumeration and record types, tagged or not, while `byDescriptor`
// holds just the kinds that may stand boxed, built-in ones included. Reading therefore can't reach
// an untagged type through a tag.
struct Registry {
    std::unordered_map<std::type_index, Entry> byType;
    std::unordered_map<std::string, std::type_index> byDescriptor;
    int enumCount = 0;

    Registry();
};

// The registry is built on the first call. Its maps take no lock, so registration must not overlap
// with use from another thread.
Registry& Reg() {
    static Registry r;
    return r;
}

// The pointer stays good while more types are added: unordered_map keeps its elements in place on
// a rehash, and nothing here erases one.
const Entry* Find(std::type_index type) {
    const auto& m = Reg().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : &it->second;
}

// The text depends on the compiler, so it goes into error messages only and never into a file.
std::string TypeName(std::type_index type) {
    return type.name();
}

// The kind written before a boxed value of `type`; throws when part of it has no name.
std::string DescriptorOf(std::type_index type) {
    // Builds the name recursively from the parts: std::map<std::string, std::vector<std::int32_t>>
    // gives "map<str,list<i32>>". An inner container needs only an untagged entry, because its
    // name follows from its parts, but an enumeration or record must already have been given one.
    if (const ScalarKind* s = ScalarKindOf(type)) return s->descriptor;
    if (type == typeid(std::any)) return "any";
    const Entry* e = Find(type);
    if (!e) throw std::logic_error("object graph: a container of an unregistered type (" + TypeName(type) + ")");
    switch (e->ops.shape) {
        case TypeOps::Shape::Enum:
            if (e->name.empty()) throw std::logic_error("object graph: enumeration type not registered");
            return e->name;
        case TypeOps::Shape::Record:
            if (e->name.empty()) throw std::logic_error("object graph: record type not registered");
            return e->name;
        case TypeOps::Shape::List:
            return "list<" + DescriptorOf(e->ops.element) + ">";
        case TypeOps::Shape::Map:
            return "map<" + DescriptorOf(e->ops.key) + "," + DescriptorOf(e->ops.element) + ">";
    }
    return {};
}

void Add(Registry& r, const TypeOps& ops, std::string_view name, bool tagged) {
    // A repeated add finds the existing entry and keeps it, so an untagged add followed by a
    // tagged one completes the same entry.
    Entry& e = r.byType.try_emplace(ops.type, Entry{ops, {}, {}, 0}).first->second;
    // The first non-empty name wins; a different name in a later add is ignored.
    if (e.name.empty() && !name.empty()) e.name = std::string(name);
    if (!tagged || !e.descriptor.empty()) return;
    // Worked out before the descriptor is stored. If a part has no name yet, this throws and the
    // entry stays untagged, so a later add can still complete it.
    std::string descriptor = DescriptorOf(ops.type);
    auto [it, fresh] = r.byDescriptor.emplace(descriptor, ops.type);
    assert((fresh || it->second == ops.type) && "two types registered under one name");
    (void)it;
    (void)fresh;
    e.descriptor = std::move(descriptor);
    // Ranks follow registration order, starting at 0, so the order in which enumerations are
    // registered decides how their keys sort in a mixed map. The value itself is not written to
    // the file.
    if (ops.shape == TypeOps::Shape::Enum) e.rank = r.enumCount++;
}

// Fills the descriptors of AnyList and AnyMap by hand instead of calling Add. Add would reach
// DescriptorOf, which calls Find and so Reg() while the static registry is still being
// constructed, and re-entering that initialization is undefined.
Registry::Registry() {
    for (const ScalarKind& s : kScalars)
        byDescriptor.emplace(s.descriptor, s.type);
    for (const TypeOps& ops : {OpsOf<AnyList>(), OpsOf<AnyMap>()}) {
        Entry& e = byType.try_emplace(ops.type, Entry{ops, {}, {}, 0}).first->second;
        e.descriptor = ops.shape == TypeOps::Shape::List ? "list<any>" : "map<any,any>";
        byDescriptor.emplace(e.descriptor, ops.type);
    }
}

// A tagged enumeration's entry, for map keys.
const Entry* KeyEnum(std::type_index type) {
    const Entry* e = Find(type);
    // An untagged enumeration is refused because its rank is still the default 0, which would mix
    // its keys with those of the first enumeration registered.
    return e && e->ops.shape == TypeOps::Shape::Enum && !e->descriptor.empty() ? e : nullptr;
}

// True for the kinds a boxed map key may have: integers, texts and registered enumerations.
bool IsKeyKind(const std::any& key) {
    // An empty std::any reports the type void and so is not a key.
    const std::type_info& t = key.type();
    return t == typeid(std::int32_t) || t == typeid(std::int64_t) || t == typeid(std::string) ||
           KeyEnum(t) != nullptr;
}

// Sort key of a map key: kinds never mix.
struct KeyOrder {
    // 1 for 32-bit integers, 2 for 64-bit integers, 3 for texts, and 10 plus the rank for
    // enumerations, which keeps them clear of the built-in kinds.
    int kind = 0;
    std::int64_t number = 0;
    // Set for texts only. It points into the key that was examined, so a KeyOrder must not outlive
    // that key.
    const std::string* text = nullptr;
};

KeyOrder OrderOf(const std::any& a) {
    const std::type_info& t = a.type();
    if (t == typeid(std::int32_t)) return {1, std::any_cast<std::int32_t>(a), nullptr};
    if (t == typeid(std::int64_t)) return {2, std::any_cast<std::int64_t>(a), nullptr};
    if (t == typeid(std::string)) return {3, 0, std::any_cast<std::string>(&a)};
    if (const Entry* e = KeyEnum(t)) return {10 + e->rank, e->ops.get(e->ops.peek(a)), nullptr};
    assert(false && "map key of a kind that is not an integer, text or registered enumeration");
    return {};
}

std::int64_t IntegerOf(const Json& j) {
    // An unsigned payload above the signed range would wrap to a small negative value.
    if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw GraphError("an integer is out of range");
    // The library counts unsigned numbers as integers too, so both signs arrive here once the
    // guard above has passed. A floating-point payload, even 5.0, is refused.
    if (j.is_number_integer()) return j.get<std::int64_t>();
    throw GraphError("an integer was expected");
}

Json EncodeAny(const std::any& value, int depth);
std::any DecodeAny(const Json& tagged, int depth);

// The payload of a value of a known static type, without its tag.
Json Encode(std::type_index type, const void* value, int depth);
// `out` must point at a live object of exactly `type`; its value is overwritten in place, not
// constructed.
void Decode(std::type_index type, const Json& j, void* out, int depth);

// Carries the encoder's state through the void* of the TypeOps callbacks, which are plain function
// pointers and can't capture. The references hold because the visits finish before Encode returns.
struct EncodeContext {
    const TypeOps& ops;
    Json& out;
    int depth;
};

// Passed to a record's Fields to collect its members into a JSON object. Members are stored by
// name, so two fields sharing a name would leave only the later one.
class FieldEncoder final : public FieldSink {
public:
    FieldEncoder(Json& out, int depth) : _out(out), _depth(depth) {}
    void Field(const char* name, std::type_index type, void* member) override {
        _out[name] = Encode(type, member, _depth);
    }

private:
    Json& _out;
    int _depth;
};

// The record's own fields drive the lookup, so a name in the file that the record doesn't mention
// is skipped without an error.
class FieldDecoder final : public FieldSink {
public:
    FieldDecoder(const Json& in, int depth) : _in(in), _depth(depth) {}
    void Field(const char* name, std::type_index type, void* member) override {
        auto it = _in.find(name);
        if (it == _in.end()) return;  // a field added later keeps its default
        Decode(type, *it, member, _depth);
    }

private:
    const Json& _in;
    int _depth;
};

// `depth` matters only for std::any, the one kind here that can nest.
Json EncodeScalar(Scalar s, const void* v, int depth) {
    switch (s) {
        case Scalar::Bool:
            return *static_cast<const bool*>(v);
        case Scalar::I32:
            return *static_cast<const std::int32_t*>(v);
        case Scalar::I64:
            return *static_cast<const std::int64_t*>(v);
        case Scalar::F32:
            return *static_cast<const float*>(v);
        case Scalar::F64:
            return *static_cast<const double*>(v);
        case Scalar::Str:
            return *static_cast<const std::string*>(v);
        case Scalar::Any:
            return EncodeAny(*static_cast<const std::any*>(v), depth);
        case Scalar::None:
            break;
    }
    return {};
}

void DecodeScalar(Scalar s, const Json& j, void* out, int depth) {
    switch (s) {
        case Scalar::Bool:
            if (!j.is_boolean()) throw GraphError("a boolean was expected");
            *static_cast<bool*>(out) = j.get<bool>();
            return;
        case Scalar::I32: {
            // Read at 64 bits first, so that 3000000000 is seen whole and refused instead of being
            // cut to 32 bits.
            const std::int64_t n = IntegerOf(j);
            if (n < INT32_MIN || n > INT32_MAX) throw GraphError("a 32-bit integer is out of range");
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(n);
            return;
        }
        case Scalar::I64:
            if (j.is_number_unsigned() && j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
                throw GraphError("a 64-bit integer is out of range");
            *static_cast<std::int64_t*>(out) = IntegerOf(j);
            return;
        case Scalar::F32: {
            if (!j.is_number()) throw GraphError("a number was expected");
            // Integer payloads are accepted as well. Infinities and NaN pass the range check
            // below, since it looks at finite values only.
            const double d = j.get<double>();
            // Narrowing a finite double beyond the float range is undefined.
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
                throw GraphError("a float is out of range");
            *static_cast<float*>(out) = static_cast<float>(d);
            return;
        }
        case Scalar::F64:
            if (!j.is_number()) throw GraphError("a number was expected");
            *static_cast<double*>(out) = j.get<double>();
            return;
        case Scalar::Str:
            if (!j.is_string()) throw GraphError("a text was expected");
            *static_cast<std::string*>(out) = j.get<std::string>();
            return;
        case Scalar::Any:
            *static_cast<std::any*>(out) = DecodeAny(j, depth);
            return;
        case Scalar::None:
            break;
    }
}

const Entry& Known(std::type_index type) {
    const Entry* e = Find(type);
    if (!e) throw GraphError("a value of an unregistered type (" + TypeName(type) + ")");
    return *e;
}

// Built-in kinds are settled first because they have no registry entry, and Known would throw for
// them.
Json Encode(std::type_index type, const void* value, int depth) {
    if (const Scalar s = ScalarOf(type); s != Scalar::None) return EncodeScalar(s, value, depth);
    const TypeOps& ops = Known(type).ops;
    switch (ops.shape) {
        case TypeOps::Shape::Enum:
            return ops.get(value);
        case TypeOps::Shape::List: {
            CheckDepth(depth);
            Json out = Json::array();
            EncodeContext c{ops, out, depth + 1};
            ops.items(value, &c, [](void* context, const void* item) {
                auto& x = *static_cast<EncodeContext*>(context);
                x.out.push_back(Encode(x.ops.element, item, x.depth));
            });
            return out;
        }
        case TypeOps::Shape::Map: {
            CheckDepth(depth);
            // A map becomes an array of pairs, not a JSON object, because object keys must be
            // texts and these may be integers or enumerations. For example, {1: "a", 2: "b"} is
            // written as [[1,"a"],[2,"b"]].
            Json out = Json::array();
            EncodeContext c{ops, out, depth + 1};
            ops.each(value, &c, [](void* context, const void* key, const void* mapped) {
                auto& x = *static_cast<EncodeContext*>(context);
                // push_back moves; an initializer list would copy every nested payload once per level.
                Json pair = Json::array();
                pair.push_back(Encode(x.ops.key, key, x.depth));
                pair.push_back(Encode(x.ops.element, mapped, x.depth));
                x.out.push_back(std::move(pair));
            });
            return out;
        }
        case TypeOps::Shape::Record: {
            CheckDepth(depth);
            Json out = Json::object();
            FieldEncoder fields(out, depth + 1);
            // The cast is needed because one Fields call serves both directions and takes a
            // mutable record. FieldEncoder only reads through the addresses it is handed.
            ops.fields(const_cast<void*>(value), fields);
            return out;
        }
    }
    return {};
}

// The reading counterpart of EncodeContext. `in` is a single item for a list, but the whole [key,
// value] pair for a map.
struct DecodeContext {
    const TypeOps& ops;
    const Json& in;
    int depth;
};

void Decode(std::type_index type, const Json& j, void* out, int depth) {
    if (const Scalar s = ScalarOf(type); s != Scalar::None) return DecodeScalar(s, j, out, depth);
    const TypeOps& ops = Known(type).ops;
    switch (ops.shape) {
        case TypeOps::Shape::Enum: {
            const std::int64_t n = IntegerOf(j);
            // The bounds are those of the underlying type, not of the declared enumerators. With
            // std::uint8_t beneath, 255 passes and 256 throws.
            if (n < ops.low || n > ops.high) throw GraphError("an enumeration value is out of range");
            ops.set(out, n);
            return;
        }
        case TypeOps::Shape::List: {
            CheckDepth(depth);
            if (!j.is_array()) throw GraphError("a list was expected");
            // The target may be a record member whose default already has items; without this the
            // items read would be added after them.
            ops.clear(out);
            // The size is that of the array already parsed into memory, not a count taken from the
            // file.
            ops.reserve(out, j.size());
            for (const Json& item : j) {
                DecodeContext c{ops, item, depth + 1};
                ops.push(out, &c, [](void* context, void* slot) {
                    const auto& x = *static_cast<DecodeContext*>(context);
                    Decode(x.ops.element, x.in, slot, x.depth);
                });
            }
            return;
        }
        case TypeOps::Shape::Map: {
            CheckDepth(depth);
            if (!j.is_array()) throw GraphError("a map was expected");
            // Entries left from a member's default would otherwise collide with the ones read and
            // be reported as repeats.
            ops.clear(out);
            for (const Json& pair : j) {
                if (!pair.is_array() || pair.size() != 2) throw GraphError("a map entry was expected");
                DecodeContext c{ops, pair, depth + 1};
                // The key and value are built outside the map and placed in it only after the
                // callback returns, so a throw while decoding adds no half-built entry.
                const bool fresh = ops.insert(out, &c, [](void* context, void* key, void* mapped) {
                    const auto& x = *static_cast<DecodeContext*>(context);
                    Decode(x.ops.key, x.in[0], key, x.depth);
                    // Only a std::any key needs this test, as a typed key's kind is fixed by the
                    // map. It has to come before the insertion, because AnyKeyLess can order no
                    // kinds but these.
                    if (x.ops.key == typeid(std::any) && !IsKeyKind(*static_cast<const std::any*>(key)))
                        throw GraphError("a map key of a kind that can not be a key");
                    Decode(x.ops.element, x.in[1], mapped, x.depth);
                });
                // Insertion keeps the earlier entry, so a repeat would silently drop data if it
                // were not an error.
                if (!fresh) throw GraphError("a map key repeats");
            }
            return;
        }
        case TypeOps::Shape::Record: {
            CheckDepth(depth);
            if (!j.is_object()) throw GraphError("a record was expected");
            FieldDecoder fields(j, depth + 1);
            ops.fields(out, fields);
            return;
        }
    }
}

Json EncodeAny(const std::any& value, int depth) {
    CheckDepth(depth);
    // An empty box has no type to look up, so it gets a reserved tag with a null payload.
    if (!value.has_value()) return Json::array({kNull, nullptr});
    const std::type_index type = value.type();
    const char* descriptor = nullptr;
    const void* payload = nullptr;
    if (const ScalarKind* s = ScalarKindOf(type)) {
        descriptor = s->descriptor;
        payload = s->peek(value);
    } else if (const Entry* e = Find(type); e && !e->descriptor.empty()) {
        descriptor = e->descriptor.c_str();
        payload = e->ops.peek(value);
    } else {
        throw GraphError(std::string("a value of an unregistered type (") + value.type().name() + ")");
    }
    // The result is a [kind, payload] pair: a boxed 32-bit 3 becomes ["i32", 3], and a
    // std::vector<std::int32_t> holding 3 and 7 becomes ["list<i32>", [3, 7]], whose items carry
    // no tags.
    Json tagged = Json::array();
    tagged.push_back(descriptor);
    tagged.push_back(Encode(type, payload, depth + 1));
    return tagged;
}

std::any DecodeAny(const Json& tagged, int depth) {
    CheckDepth(depth);
    if (!tagged.is_array() || tagged.size() != 2 || !tagged[0].is_string())
        throw GraphError("a tagged value was expected");
    const auto& kind = tagged[0].get_ref<const std::string&>();
    // Tested before the table lookup, because the constructor puts no null kind into
    // `byDescriptor`.
    if (kind == kNull) {
        if (!tagged[1].is_null()) throw GraphError("a null value carries a payload");
        return {};
    }
    const Registry& r = Reg();
    auto it = r.byDescriptor.find(kind);
    if (it == r.byDescriptor.end()) throw GraphError("unknown value kind \"" + kind + "\"");
    const std::type_index type = it->second;
    // Built-in kinds must branch off here: they are listed by descriptor but have no `byType`
    // entry, so the at() below would throw for them.
    if (const ScalarKind* s = ScalarKindOf(type)) {
        std::any value = s->make();
        Decode(type, tagged[1], s->poke(value), depth + 1);
        return value;
    }
    const Entry& e = r.byType.at(type);
    // Makes a default value in its box, then decodes straight into that box through `poke`, so the
    // payload isn't built elsewhere and copied in.
    std::any value = e.ops.make();
    Decode(type, tagged[1], e.ops.poke(value), depth + 1);
    return value;
}

// The CBOR reader recurses per nesting level: refuse deep input before it can exhaust the stack.
class DepthLimitedSax : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    // With false, the base records a parse error instead of throwing it, which is why Deserialize
    // asks is_errored().
    explicit DepthLimitedSax(Json& out) : Base(out, false) {}
    // Counts arrays and objects open at once: the 72nd is accepted, and the 73rd returns false,
    // which stops the parser before it goes deeper.
    bool start_object(std::size_t n) { return ++_depth <= kMaxDepth + 8 && Base::start_object(n); }
    bool end_object() { return --_depth, Base::end_object(); }
    bool start_array(std::size_t n) { return ++_depth <= kMaxDepth + 8 && Base::start_array(n); }
    bool end_array() { return --_depth, Base::end_array(); }
    // No kind is stored as a CBOR byte string, so meeting one ends the parse.
    bool binary(Json::binary_t&) { return false; }

private:
    int _depth = 0;
};

constexpr const char* kFormat = "gorvane.graph";
// Deserialize accepts this number alone, so raising it shuts out files written before. A new
// record field doesn't call for that, as a missing field keeps its default.
constexpr int kVersion = 1;

// Returns false so that callers can report and leave in one statement; `error` may be null.
bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

void AddType(const TypeOps& ops, std::string_view name, bool tagged) {
    Add(Reg(), ops, name, tagged);
}

// Also true for an untagged entry. Learn depends on this to stop: it adds a type before walking
// its parts, so a record holding a list of its own type ends at the second visit.
bool KnowsType(std::type_index type) {
    return ScalarOf(type) != Scalar::None || Find(type) != nullptr;
}

}  // namespace graph

// Compares the kind before the value, so a 32-bit 9 sorts before a 64-bit 1, and a 32-bit 5 and a
// 64-bit 5 are two separate keys.
bool AnyKeyLess::operator()(const std::any& a, const std::any& b) const {
    const graph::KeyOrder x = graph::OrderOf(a), y = graph::OrderOf(b);
    if (x.kind != y.kind) return x.kind < y.kind;
    if (x.text && y.text) return *x.text < *y.text;
    return x.number < y.number;
}

bool ObjectGraph::Serialize(const std::any& graph, std::vector<std::uint8_t>& out, std::string* error) {
    try {
        graph::Json doc = graph::Json::object();
        doc["format"] = graph::kFormat;
        doc["version"] = graph::kVersion;
        doc["root"] = graph::EncodeAny(graph, 0);
        // to_cbor appends, so old contents have to go first. Clearing only after EncodeAny has
        // succeeded leaves the caller's buffer as it was when the graph can't be encoded.
        out.clear();
        graph::Json::to_cbor(doc, out);
        return true;
    } catch (const std::exception& e) {
        return graph::Fail(error, e.what());
    }
}

bool ObjectGraph::Deserialize(std::span<const std::uint8_t> bytes, std::any& out, std::string* error) {
    try {
        graph::Json doc;
        graph::DepthLimitedSax sax(doc);
        // The final true asks for strict parsing, so bytes left over after the document count as
        // an error.
        const bool parsed = graph::Json::sax_parse(bytes.begin(), bytes.end(), &sax,
                                                   nlohmann::json::input_format_t::cbor, true);
        if (!parsed || sax.is_errored()) return graph::Fail(error, "not a readable object graph");
        if (!doc.is_object()) return graph::Fail(error, "not an object graph");
        auto format = doc.find("format");
        auto version = doc.find("version");
        auto root = doc.find("root");
        if (format == doc.end() || *format != std::string(graph::kFormat) || root == doc.end())
            return graph::Fail(error, "not an object graph");
        // The integer test is needed because the library compares numbers across types, and a
        // floating 1.0 would equal version 1.
        if (version == doc.end() || !version->is_number_integer() || *version != graph::kVersion)
            return graph::Fail(error, "an object graph of an unknown version");
        // Decoded into a local first, so a throw halfway leaves the caller's `out` untouched.
        std::any value = graph::DecodeAny(*root, 0);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        return graph::Fail(error, e.what());
    }
}

}  // namespace engine
