/*
 * Binds render classes to the names they are registered under, assets first and then components.
 * Data files refer to these strings, so renaming a class must leave its string unchanged.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/LineRenderers.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderTypes() {
    RegisterAsset<Material>("Material");
    RegisterAsset<Mesh>("Mesh");
    RegisterAsset<Texture2D>("Texture2D");
    RegisterAsset<Sprite>("Sprite");
    RegisterComponent<MeshFilter>("MeshFilter");
    // The base Renderer has no entry because its protected constructor allows it to exist only as
    // part of a derived class. Texture is in the same position among the assets, where Texture2D
    // stands for it.
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TextRenderer>("TextRenderer");
    RegisterComponent<LineRenderer>("LineRenderer");
    RegisterComponent<TrailRenderer>("TrailRenderer");
    RegisterComponent<Outline>("Outline");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<VirtualCamera>("VirtualCamera");
    RegisterComponent<CameraNoise>("CameraNoise");
    RegisterComponent<CameraBrain>("CameraBrain");
    RegisterComponent<ParticleSystem>("ParticleSystem");
}

}  // namespace engine
