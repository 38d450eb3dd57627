/*
 * Marks the navigation mesh dirty whenever a source is enabled or disabled.
 */
#include "engine/nav/NavMeshSource.h"

#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSource::OnEnable() {
    NavMesh::Get().MarkDirty();
}

void NavMeshSource::OnDisable() {
    if (NavMesh* nm = NavMesh::Find()) nm->MarkDirty();
}

}  // namespace engine
