#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Mesh;
class Sprite;

// Something drawn with materials. `material()` and `materials()` give this renderer its own copies
// on first use, leaving the shared assets untouched, as game code expects of per-object tints.
class Renderer : public Behaviour {
public:
    // The copies it made go with it.
    ~Renderer() override;

    Ptr<Material> sharedMaterial() const { return _materials.empty() ? Ptr<Material>{} : _materials.front(); }
    void SetSharedMaterial(Ptr<Material> m);
    const std::vector<Ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<Ptr<Material>> m);
    // This renderer's own copy of its first material (made once). Empty with a warning when it has none.
    Ptr<Material> material();
    void SetMaterial(Ptr<Material> m) { SetSharedMaterial(m); }
    // Own copies of every material.
    std::vector<Ptr<Material>> materials();
    void SetMaterials(std::vector<Ptr<Material>> m) { SetSharedMaterials(std::move(m)); }

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }
    bool HasPropertyBlock() const { return !_block.isEmpty(); }
    // What the renderer would draw for a float: the block's value over the first material's.
    float EffectiveFloat(int id) const;
    Color EffectiveColor(int id) const;

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string n) { _sortingLayerName = std::move(n); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int o) { _sortingOrder = o; }
    bool isVisible() const { return isActiveAndEnabled(); }
    bool shadowCasting() const { return _castShadows; }
    void SetShadowCasting(bool on) { _castShadows = on; }

    // World-space box around what is drawn.
    virtual Bounds bounds() const;

    template <class V>
    void Fields(V& v) {
        v("materials", _materials);
        v("sortingLayerName", _sortingLayerName);
        v("sortingOrder", _sortingOrder);
        v("castShadows", _castShadows);
    }

protected:
    Renderer() = default;
    // A local box to world space (the box around its eight transformed corners).
    Bounds ToWorld(const Bounds& local, const Transform& t) const;

private:
    std::vector<Ptr<Material>> _materials;
    std::vector<ObjectHandle> _owned;  // copies this renderer made
    MaterialPropertyBlock _block;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _castShadows = true;
};

// Which mesh a mesh renderer draws.
class MeshFilter : public Component {
public:
    Ptr<Mesh> sharedMesh() const { return _mesh; }
    void SetSharedMesh(Ptr<Mesh> m) { _mesh = m; }
    Ptr<Mesh> mesh() const { return _mesh; }
    void SetMesh(Ptr<Mesh> m) { _mesh = m; }

    template <class V>
    void Fields(V& v) {
        v("mesh", _mesh);
    }

private:
    Ptr<Mesh> _mesh;
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

// A mesh deformed by a bone list; bounds are kept in the root bone's space.
class SkinnedMeshRenderer : public Renderer {
public:
    Ptr<Mesh> sharedMesh() const { return _mesh; }
    void SetSharedMesh(Ptr<Mesh> m) { _mesh = m; }
    const std::vector<Ptr<Transform>>& bones() const { return _bones; }
    void SetBones(std::vector<Ptr<Transform>> b) { _bones = std::move(b); }
    Ptr<Transform> rootBone() const { return _rootBone; }
    void SetRootBone(Ptr<Transform> t) { _rootBone = t; }
    const Bounds& localBounds() const { return _localBounds; }
    void SetLocalBounds(const Bounds& b) { _localBounds = b; }
    bool updateWhenOffscreen() const { return _updateWhenOffscreen; }
    void SetUpdateWhenOffscreen(bool on) { _updateWhenOffscreen = on; }
    // Index of a bone by name, or -1.
    int BoneIndex(std::string_view name) const;

    Bounds bounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("mesh", _mesh);
        v("bones", _bones);
        v("rootBone", _rootBone);
        v("localBoundsCenter", _localBounds.center);
        v("localBoundsSize", _localBounds.size);
        v("updateWhenOffscreen", _updateWhenOffscreen);
    }

private:
    Ptr<Mesh> _mesh;
    std::vector<Ptr<Transform>> _bones;
    Ptr<Transform> _rootBone;
    Bounds _localBounds;
    bool _updateWhenOffscreen = false;
};

class SpriteRenderer : public Renderer {
public:
    Ptr<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ptr<Sprite> s) { _sprite = s; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool f) { _flipX = f; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool f) { _flipY = f; }

    Bounds bounds() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("sprite", _sprite);
        v("color", _color);
        v("flipX", _flipX);
        v("flipY", _flipY);
    }

private:
    Ptr<Sprite> _sprite;
    Color _color;
    bool _flipX = false, _flipY = false;
};

// The outline effect drawn around a model; on while enabled.
class Outline : public Behaviour {
public:
    const Color& outlineColor() const { return _color; }
    void SetOutlineColor(const Color& c) { _color = c; }
    float outlineWidth() const { return _width; }
    void SetOutlineWidth(float w) { _width = w; }

    template <class V>
    void Fields(V& v) {
        v("outlineColor", _color);
        v("outlineWidth", _width);
    }

private:
    Color _color = Color::White();
    float _width = 2.0f;
};

}  // namespace engine
