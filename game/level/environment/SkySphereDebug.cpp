/*
 * Makes the sphere that woke last the shared instance and sets its renderer's shared material.
 */
#include "game/level/environment/SkySphereDebug.h"

#include "engine/render/Renderer.h"

void SkySphereDebug::Awake() {
    s_instance = engine::Ptr<SkySphereDebug>(this);
}

void SkySphereDebug::SetMaterial(engine::Ptr<engine::Material> material) {
    if (_meshRenderer) _meshRenderer->SetSharedMaterial(material);
}
