/*
 * Gives renderers private material copies on demand, resolves the values they would draw with and
 * computes world-space boxes. _materials holds the slots in use, while _owned records the handles
 * of copies made here, which stops a second copy and tells the destructor what to destroy. The
 * mesh, skinned and sprite bounds each pass a local box through ToWorld.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

Renderer::~Renderer() {
    // Nobody else owns them: left alone, every enemy of every level kept its tints for the whole run.
    // The destructor, not OnDestroy, so a renderer that never woke takes its copies too.
    World* const world = World::Current();
    if (!world || world->insideTeardown()) return;
    // Copies are held as handles, so one that has already been destroyed resolves to null and is
    // skipped.
    for (const ObjectHandle h : _owned)
        if (Object* const copy = world->Resolve(h)) world->DestroyImmediate(*copy);
}

// Replaces slot 0 only and keeps the others. A copy swapped out here stays in _owned, so setting
// it again later reuses it instead of copying it.
void Renderer::SetSharedMaterial(Ptr<Material> m) {
    if (_materials.empty())
        _materials.push_back(m);
    else
        _materials.front() = m;
}

void Renderer::SetSharedMaterials(std::vector<Ptr<Material>> m) {
    _materials = std::move(m);
}

Ptr<Material> Renderer::material() {
    if (_materials.empty() || !_materials.front()) {
        Debug::LogWarning("Renderer on '{0}' has no material", gameObject().name());
        return {};
    }
    // Taken by reference so that the assignment below replaces the slot itself, and later calls
    // find the copy there.
    Ptr<Material>& first = _materials.front();
    if (std::find(_owned.begin(), _owned.end(), first.handle()) == _owned.end()) {
        first = Material::Instantiate(*first);
        _owned.push_back(first.handle());
    }
    return first;
}

std::vector<Ptr<Material>> Renderer::materials() {
    // Empty slots stay empty, which keeps indices stable. One shared material in two slots yields
    // two separate copies, as the original's handle never enters _owned.
    for (Ptr<Material>& m : _materials) {
        if (!m || std::find(_owned.begin(), _owned.end(), m.handle()) != _owned.end()) continue;
        m = Material::Instantiate(*m);
        _owned.push_back(m.handle());
    }
    return _materials;
}

// Falls back to 0 when neither the block nor a first material supplies a value.
float Renderer::EffectiveFloat(int id) const {
    if (const float* f = _block.properties().FindFloat(id)) return *f;
    const Ptr<Material> m = sharedMaterial();
    return m ? m->GetFloat(id) : 0.0f;
}

Color Renderer::EffectiveColor(int id) const {
    if (const Color* c = _block.properties().FindColor(id)) return *c;
    const Ptr<Material> m = sharedMaterial();
    return m ? m->GetColor(id) : Color::Clear();
}

Bounds Renderer::bounds() const {
    return Bounds(transform().position(), {0, 0, 0});
}

Bounds Renderer::ToWorld(const Bounds& local, const Transform& t) const {
    const Vector3 lo = local.min(), hi = local.max();
    // Starts from a real corner so the world origin is not pulled into the box.
    Bounds out(t.TransformPoint(lo), {0, 0, 0});
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: 5 gives hi.x, lo.y, hi.z. All eight are needed because
        // rotation can make any of them the extreme.
        const Vector3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(t.TransformPoint(corner));
    }
    return out;
}

Bounds MeshRenderer::bounds() const {
    const Ptr<MeshFilter> filter = GetComponent<MeshFilter>();
    const Ptr<Mesh> mesh = filter ? filter->sharedMesh() : Ptr<Mesh>{};
    if (!mesh) return Renderer::bounds();
    return ToWorld(mesh->bounds(), transform());
}

// Null bones are skipped but still count towards the index; the first of several equal names wins.
int SkinnedMeshRenderer::BoneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i] && _bones[i]->name() == name) return static_cast<int>(i);
    return -1;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform* space = _rootBone ? _rootBone.get() : &transform();
    return ToWorld(_localBounds, *space);
}

Bounds SpriteRenderer::bounds() const {
    if (!_sprite) return Renderer::bounds();
    const Rect& r = _sprite->rect();
    // A zero, negative or NaN scale becomes 100, which keeps the divisions below valid.
    const float ppu = _sprite->pixelsPerUnit() > 0 ? _sprite->pixelsPerUnit() : 100.0f;
    const Vector3 size{r.width / ppu, r.height / ppu, 0};
    // Offsets the box so the pivot lands on the transform's origin. A 200 x 100 rect at 100 pixels
    // per unit is 2 x 1; pivot (0, 0) puts the centre at (1, 0.5).
    const Vector3 center{(0.5f - _sprite->pivot().x) * size.x, (0.5f - _sprite->pivot().y) * size.y, 0};
    return ToWorld(Bounds(center, size), transform());
}

}  // namespace engine
