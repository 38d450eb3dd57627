/*
 * Turns property names into integer ids and keeps material values in small lists searched by id.
 * Names go through one process-wide table, so an id means the same property in every sheet.
 * Material getters look in their sheet and fall back to a default, with a warning for floats,
 * colours and vectors. Values loaded as name and value pairs reach the sheet through ApplyData.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/render/Asset.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// An id is the index of its name in `names`, and `ids` is the reverse map, so both must grow
// together and nothing may be removed. A deque keeps references to its elements valid when it
// grows at the end, which PropertyName relies on as it returns one.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::deque<std::string> names;
};
// Built on first use, so static initialisers in other source files can ask for ids too.
PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

// Overwrites the entry with this id or appends one, so a list holds at most one entry per id.
template <class Vec, class T>
void Put(Vec& entries, int id, const T& v) {
    for (auto& e : entries)
        if (e.id == id) {
            e.value = v;
            return;
        }
    entries.push_back({id, v});
}
// The pointer leads into the vector: adding an entry or clearing the list can invalidate it, so
// read it at once.
template <class Vec>
auto Get(const Vec& entries, int id) -> decltype(&entries.front().value) {
    for (const auto& e : entries)
        if (e.id == id) return &e.value;
    return nullptr;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& t = Table();
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // Taken before the name is appended: the first name gets 0, the second 1.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string kUnknown = "<unknown>";
    const PropertyTable& t = Table();
    return id >= 0 && static_cast<std::size_t>(id) < t.names.size() ? t.names[static_cast<std::size_t>(id)]
                                                                    : kUnknown;
}

void PropertySheet::SetFloat(int id, float v) {
    Put(_floats, id, v);
}
void PropertySheet::SetColor(int id, const Color& c) {
    Put(_colors, id, c);
}
void PropertySheet::SetVector(int id, const Vector4& v) {
    Put(_vectors, id, v);
}
void PropertySheet::SetTexture(int id, Ptr<Texture> t) {
    Put(_textures, id, t);
}
const float* PropertySheet::FindFloat(int id) const {
    return Get(_floats, id);
}
const Color* PropertySheet::FindColor(int id) const {
    return Get(_colors, id);
}
const Vector4* PropertySheet::FindVector(int id) const {
    return Get(_vectors, id);
}
const Ptr<Texture>* PropertySheet::FindTexture(int id) const {
    return Get(_textures, id);
}
// The four lists are separate, so one id may hold a float and a colour at the same time; either is
// enough here.
bool PropertySheet::Has(int id) const {
    return FindFloat(id) || FindColor(id) || FindVector(id) || FindTexture(id);
}
void PropertySheet::Clear() {
    _floats.clear();
    _colors.clear();
    _vectors.clear();
    _textures.clear();
}

Material::Material(std::string name, std::string shader) : _shader(std::move(shader)) {
    SetName(std::move(name));
}

// The data lists and the record of warnings are not copied: the values are already in _props, and
// the copy warns for itself.
Material::Material(const Material& source, bool instance)
    : _shader(source._shader), _renderQueue(source._renderQueue), _props(source._props) {
    SetName(instance ? source.name() + " (Instance)" : source.name());
}

Ptr<Material> Material::Instantiate(const Material& source) {
    return AssetStore::Create<Material>(source, true);
}

Ptr<Material> Material::Create(std::string name, std::string shader) {
    return AssetStore::Create<Material>(std::move(name), std::move(shader));
}

int Material::MainColorId() {
    static const int id = Shader::PropertyToID("_Color");
    return id;
}
int Material::MainTexId() {
    static const int id = Shader::PropertyToID("_MainTex");
    return id;
}

void Material::Missing(int id, const char* kind) const {
    // Remembered by id alone, so a warning about a missing float also silences a later one about a
    // colour of the same id.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) return;
    _warned.push_back(id);
    Debug::LogWarning("Material '{0}' doesn't have a {1} property '{2}'", name(), kind,
                      Shader::PropertyName(id));
}

float Material::GetFloat(int id) const {
    if (const float* f = _props.FindFloat(id)) return *f;
    Missing(id, "float");
    return 0.0f;
}

Color Material::GetColor(int id) const {
    if (const Color* c = _props.FindColor(id)) return *c;
    Missing(id, "color");
    return Color{0, 0, 0, 0};
}

Vector4 Material::GetVector(std::string_view name) const {
    const int id = Shader::PropertyToID(name);
    if (const Vector4* v = _props.FindVector(id)) return *v;
    // A property set as a colour can be read as a vector, r, g, b, a in order. GetColor does not
    // look among the vectors in return.
    if (const Color* c = _props.FindColor(id)) return {c->r, c->g, c->b, c->a};
    Missing(id, "vector");
    return {};
}

Ptr<Texture> Material::GetTexture(int id) const {
    if (const Ptr<Texture>* t = _props.FindTexture(id)) return *t;
    // Null without a warning, unlike the other getters.
    return {};
}

void Material::ApplyData() {
    // Adds to or overwrites the sheet without clearing it, so values under other names stay. If a
    // name is listed twice, the later entry wins.
    for (const auto& f : _dataFloats)
        _props.SetFloat(Shader::PropertyToID(f.name), f.value);
    for (const auto& c : _dataColors)
        _props.SetColor(Shader::PropertyToID(c.name), c.value);
}

// A block holds overrides only, so a value that is not there is normal and gives the default
// silently.
float MaterialPropertyBlock::GetFloat(int id) const {
    const float* f = _props.FindFloat(id);
    return f ? *f : 0.0f;
}
Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* c = _props.FindColor(id);
    return c ? *c : Color{0, 0, 0, 0};
}

}  // namespace engine
