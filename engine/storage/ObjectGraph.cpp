#include "engine/storage/ObjectGraph.h"

#include <cassert>
#include <string_view>
#include <unordered_map>

#include "engine/storage/ObjectGraphTypes.h"

namespace engine {

namespace graph {

namespace {

struct EnumEntry {
    std::string name;
    std::function<std::int64_t(const std::any&)> unbox;
    int rank = 0;
};

struct Registry {
    std::unordered_map<std::type_index, Codec> byType;
    std::unordered_map<std::string, std::type_index> byDescriptor;
    std::unordered_map<std::type_index, EnumEntry> enums;
    std::unordered_map<std::type_index, std::string> records;

    Registry();
};

Registry& Reg() {
    static Registry r;
    return r;
}

void Insert(Registry& r, std::type_index type, Codec codec) {
    if (r.byType.count(type)) return;
    auto [it, fresh] = r.byDescriptor.emplace(codec.descriptor, type);
    assert((fresh || it->second == type) && "two types registered under one name");
    (void)it;
    (void)fresh;
    r.byType.emplace(type, std::move(codec));
}

Registry::Registry() {
    Insert(*this, typeid(bool), MakeCodec<bool>("bool"));
    Insert(*this, typeid(std::int32_t), MakeCodec<std::int32_t>("i32"));
    Insert(*this, typeid(std::int64_t), MakeCodec<std::int64_t>("i64"));
    Insert(*this, typeid(float), MakeCodec<float>("f32"));
    Insert(*this, typeid(double), MakeCodec<double>("f64"));
    Insert(*this, typeid(std::string), MakeCodec<std::string>("str"));
    Insert(*this, typeid(AnyList), MakeCodec<AnyList>("list<any>"));
    Insert(*this, typeid(AnyMap), MakeCodec<AnyMap>("map<any,any>"));
}

constexpr const char* kNull = "null";

// Sort key of a map key: kinds never mix.
struct KeyOrder {
    int kind = 0;
    std::int64_t number = 0;
    const std::string* text = nullptr;
};

KeyOrder OrderOf(const std::any& a) {
    const std::type_info& t = a.type();
    if (t == typeid(std::int32_t)) return {1, std::any_cast<std::int32_t>(a), nullptr};
    if (t == typeid(std::int64_t)) return {2, std::any_cast<std::int64_t>(a), nullptr};
    if (t == typeid(std::string)) return {3, 0, std::any_cast<std::string>(&a)};
    const auto& enums = Reg().enums;
    auto it = enums.find(t);
    if (it != enums.end()) return {10 + it->second.rank, it->second.unbox(a), nullptr};
    assert(false && "map key of a kind that is not an integer, text or registered enumeration");
    return {};
}

}  // namespace

bool IsKeyKind(const std::any& key) {
    const std::type_info& t = key.type();
    return t == typeid(std::int32_t) || t == typeid(std::int64_t) || t == typeid(std::string) ||
           Reg().enums.count(t) != 0;
}

void AddCodec(std::type_index type, Codec codec) {
    Insert(Reg(), type, std::move(codec));
}

const Codec* FindCodec(std::type_index type) {
    const auto& m = Reg().byType;
    auto it = m.find(type);
    return it == m.end() ? nullptr : &it->second;
}

void AddEnum(std::type_index type, std::string name, std::function<std::int64_t(const std::any&)> unbox) {
    auto& enums = Reg().enums;
    if (enums.count(type)) return;
    const int rank = static_cast<int>(enums.size());
    enums.emplace(type, EnumEntry{std::move(name), std::move(unbox), rank});
}

const std::string* EnumName(std::type_index type) {
    const auto& enums = Reg().enums;
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : &it->second.name;
}

void AddRecordName(std::type_index type, std::string name) {
    Reg().records.emplace(type, std::move(name));
}

const std::string* RecordName(std::type_index type) {
    const auto& records = Reg().records;
    auto it = records.find(type);
    return it == records.end() ? nullptr : &it->second;
}

Json EncodeAny(const std::any& value, int depth) {
    CheckDepth(depth);
    if (!value.has_value()) return Json::array({kNull, nullptr});
    const Codec* codec = FindCodec(value.type());
    if (!codec)
        throw GraphError(std::string("a value of an unregistered type (") + value.type().name() + ")");
    Json tagged = Json::array();
    tagged.push_back(codec->descriptor);
    tagged.push_back(codec->encode(value, depth + 1));
    return tagged;
}

std::any DecodeAny(const Json& tagged, int depth) {
    CheckDepth(depth);
    if (!tagged.is_array() || tagged.size() != 2 || !tagged[0].is_string())
        throw GraphError("a tagged value was expected");
    const auto& kind = tagged[0].get_ref<const std::string&>();
    if (kind == kNull) {
        if (!tagged[1].is_null()) throw GraphError("a null value carries a payload");
        return {};
    }
    const Registry& r = Reg();
    auto it = r.byDescriptor.find(kind);
    if (it == r.byDescriptor.end()) throw GraphError("unknown value kind \"" + kind + "\"");
    return r.byType.at(it->second).decode(tagged[1], depth + 1);
}

namespace {

// The CBOR reader recurses per nesting level: refuse deep input before it can exhaust the stack.
class DepthLimitedSax : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;
    explicit DepthLimitedSax(Json& out) : Base(out, false) {}
    bool start_object(std::size_t n) { return ++_depth <= kMaxDepth + 8 && Base::start_object(n); }
    bool end_object() { return --_depth, Base::end_object(); }
    bool start_array(std::size_t n) { return ++_depth <= kMaxDepth + 8 && Base::start_array(n); }
    bool end_array() { return --_depth, Base::end_array(); }
    bool binary(Json::binary_t&) { return false; }

private:
    int _depth = 0;
};

constexpr const char* kFormat = "gorvane.graph";
constexpr int kVersion = 1;

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

}  // namespace graph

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
        const bool parsed = graph::Json::sax_parse(bytes.begin(), bytes.end(), &sax,
                                                   nlohmann::json::input_format_t::cbor, true);
        if (!parsed || sax.is_errored()) return graph::Fail(error, "not a readable object graph");
        if (!doc.is_object()) return graph::Fail(error, "not an object graph");
        auto format = doc.find("format");
        auto version = doc.find("version");
        auto root = doc.find("root");
        if (format == doc.end() || *format != std::string(graph::kFormat) || root == doc.end())
            return graph::Fail(error, "not an object graph");
        if (version == doc.end() || !version->is_number_integer() || *version != graph::kVersion)
            return graph::Fail(error, "an object graph of an unknown version");
        std::any value = graph::DecodeAny(*root, 0);
        out = std::move(value);
        return true;
    } catch (const std::exception& e) {
        return graph::Fail(error, e.what());
    }
}

}  // namespace engine
