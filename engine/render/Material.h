/*
 * Defines shader property values and their two owners: a material, and a block of overrides for
 * one renderer. Both wrap a PropertySheet keyed by ids from Shader, and their overloads by name
 * look up the id and forward to the ones by id. A material also has a name, a shader name and a
 * render queue, and can be filled by a visitor through Fields. Its sheet is what the getters read;
 * the visited lists only feed it.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"

namespace engine {

class Texture;

// Shader property names interned to ids, stable for the life of the process.
class Shader {
public:
    // Registers a name it has not met before, so even a query such as HasProperty by name adds to
    // the table. Keep the id where a property is used often, to avoid hashing the string each
    // time.
    static int PropertyToID(std::string_view name);
    // An id that was never given out yields "<unknown>".
    static const std::string& PropertyName(int id);
};

// Values by property id. Shared by materials and per-renderer property blocks.
class PropertySheet {
public:
    void SetFloat(int id, float v);
    void SetColor(int id, const Color& c);
    void SetVector(int id, const Vector4& v);
    void SetTexture(int id, Ptr<Texture> t);
    // The Find methods return null when the id has no value of that kind, which lets callers tell
    // an absent value from a stored zero.
    const float* FindFloat(int id) const;
    const Color* FindColor(int id) const;
    const Vector4* FindVector(int id) const;
    const Ptr<Texture>* FindTexture(int id) const;
    bool Has(int id) const;
    bool empty() const { return _floats.empty() && _colors.empty() && _vectors.empty() && _textures.empty(); }
    void Clear();

private:
    template <class T>
    struct Entry {
        int id;
        T value;
    };
    // Unsorted lists searched from the front, which suits the few properties of a sheet.
    std::vector<Entry<float>> _floats;
    std::vector<Entry<Color>> _colors;
    std::vector<Entry<Vector4>> _vectors;
    std::vector<Entry<Ptr<Texture>>> _textures;
};

// A material: a shader name and its property values. Reading a property the material does not
// hold warns once per material and property and gives the default (0, black, null).
class Material : public Object {
public:
    Material() = default;
    explicit Material(std::string name, std::string shader = "Standard");
    // A copy with " (Instance)" appended to the name, as per-renderer materials are named.
    Material(const Material& source, bool instance);

    // A run-time copy of `source` owned by the asset store.
    static Ptr<Material> Instantiate(const Material& source);
    static Ptr<Material> Create(std::string name, std::string shader = "Standard");

    const std::string& shaderName() const { return _shader; }
    void SetShaderName(std::string s) { _shader = std::move(s); }
    int renderQueue() const { return _renderQueue; }
    void SetRenderQueue(int q) { _renderQueue = q; }

    bool HasProperty(int id) const { return _props.Has(id); }
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    void SetFloat(int id, float v) { _props.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    // Ints share the float storage. Whole numbers up to 16777216 survive exactly; 16777217 comes
    // back as 16777216.
    void SetInt(std::string_view name, int v) { SetFloat(name, static_cast<float>(v)); }
    // The cast cuts towards zero, so a stored 2.7 reads as 2 and -2.7 as -2.
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    void SetColor(int id, const Color& c) { _props.SetColor(id, c); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    // The main colour ("_Color").
    Color color() const { return GetColor(MainColorId()); }
    // Creates "_Color" if the material has none; color() would warn in that case.
    void SetColor(const Color& c) { SetColor(MainColorId(), c); }

    void SetVector(std::string_view name, const Vector4& v) {
        _props.SetVector(Shader::PropertyToID(name), v);
    }
    Vector4 GetVector(std::string_view name) const;

    void SetTexture(int id, Ptr<Texture> t) { _props.SetTexture(id, t); }
    void SetTexture(std::string_view name, Ptr<Texture> t) { SetTexture(Shader::PropertyToID(name), t); }
    Ptr<Texture> GetTexture(int id) const;
    Ptr<Texture> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    Ptr<Texture> mainTexture() const { return GetTexture(MainTexId()); }
    void SetMainTexture(Ptr<Texture> t) { SetTexture(MainTexId(), t); }

    // A live view of the sheet, not a copy: later setters show through it.
    const PropertySheet& properties() const { return _props; }
    // Replaces the whole sheet, so properties that `other` lacks are lost here. Name, shader name
    // and render queue stay as they are.
    void CopyPropertiesFrom(const Material& other) { _props = other._props; }

    static int MainColorId();
    static int MainTexId();

    // Editor data: {"shader": "...", "floats": {"_Cutoff": 0.5}, "colors": {"_BaseColor": [r, g, b, a]}}.
    struct FloatValue {
        std::string name;
        float value = 0;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    struct ColorValue {
        std::string name;
        Color value;
        template <class V>
        void Fields(V& v) {
            v("name", name);
            v("value", value);
        }
    };
    template <class V>
    void Fields(V& v) {
        v("shader", _shader);
        v("renderQueue", _renderQueue);
        v("floats", _dataFloats);
        v("colors", _dataColors);
        // Must follow the visits above, since it reads the lists that they may have filled.
        ApplyData();
    }

private:
    void Missing(int id, const char* kind) const;
    void ApplyData();

    std::string _shader = "Standard";
    int _renderQueue = 2000;
    PropertySheet _props;
    // Visited data only. The setters write to _props and leave these lists as they were.
    std::vector<FloatValue> _dataFloats;
    std::vector<ColorValue> _dataColors;
    // Ids already warned about. Mutable because the const getters record them through Missing.
    mutable std::vector<int> _warned;
};

// Per-renderer overrides that leave the shared material untouched.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float v) { _props.SetFloat(id, v); }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetColor(int id, const Color& c) { _props.SetColor(id, c); }
    void SetColor(std::string_view name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    Color GetColor(int id) const;
    bool HasFloat(int id) const { return _props.FindFloat(id) != nullptr; }
    bool HasColor(int id) const { return _props.FindColor(id) != nullptr; }
    // True when no override of any kind is held, textures and vectors included.
    bool isEmpty() const { return _props.empty(); }
    void Clear() { _props.Clear(); }
    const PropertySheet& properties() const { return _props; }

private:
    PropertySheet _props;
};

}  // namespace engine
