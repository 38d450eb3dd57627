/*
 * Sets a renderer's shared materials, fetching the renderer from the same object when the field is
 * empty and keeping it for later calls.
 */
#include "game/level/environment/MaterialSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

void MaterialSwitcher::SetMaterial(const std::vector<engine::Ptr<engine::Material>>& materials) {
    if (!_meshRenderer) _meshRenderer = GetComponent<engine::Renderer>();
    if (_meshRenderer) _meshRenderer->SetSharedMaterials(materials);
}
