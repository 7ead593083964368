/*
 * Seats models in workpieces and gives the nut its own mesh and material, which its other methods
 * then edit.
 */
#include "steps/framework/objectives.h"

namespace bauble {

void BaseObjective::SetModel(Ref<Node> value) {
    if (model) model->Destroy();
    model = value;
    model->SetParent(node, Keep::World);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalRotation(Quat());
}

void NutObjective::Awake() {
    BaseObjective::Awake();
    meshRenderer = model->GetInChildren<bauble::MeshRenderer>(Search::All);
    mesh = meshRenderer->OwnMesh();
    meshCollider = model->GetInChildren<bauble::MeshCollider>(Search::All);
    mainMaterial = meshRenderer->OwnMaterial(0);
    cacheTransform = node;
    model->SetParent(node, Keep::World);
}

void NutObjective::UpdateMeshCollider() { meshCollider->SetMesh(mesh); }

void NutObjective::CenterAxis() {
    // A mesh reaching from z = 1 to z = 5 has its middle at 3 and ends up from -2 to 2.
    const float middle = mesh->GetBounds().Center().z;
    for (Vec3& vertex : mesh->Edit().vertices) vertex.z -= middle;
    mesh->RecalculateBounds();
}

}  // namespace bauble
