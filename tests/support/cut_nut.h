#pragma once

#include <algorithm>

#include "content/workpieces/nuts.h"
#include "steps/framework/objectives.h"

namespace bauble {

// A nut as the two cuts leave it, for the steps after them: everything beyond the cut planes is pressed onto
// them, 0.001 inside the marks.
inline Ref<NutObjective> CutNut(const char* key = "Nut_Steel") {
    const Ref<Node> nut = Instantiate(Assets::LoadTemplate(key));
    nut->SetPosition({0, 0.5435f, 0});
    const Ref<NutObjective> objective = nut->Get<NutObjective>();
    const Asset<Mesh> mesh = objective->GetMesh();
    constexpr float FACE = workpieces::CUT_OFFSET - 0.001f;
    for (Vec3& vertex : mesh->Edit().vertices) vertex.z = std::clamp(vertex.z, -FACE, FACE);
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    objective->UpdateMeshCollider();
    // As the cut leaves it: the bore along the workpiece's x.
    nut->SetLocalEulerAngles({0, -90, 0});
    objective->Model()->SetLocalEulerAngles({0, 90, 0});
    objective->CenterAxis();
    return objective;
}

}  // namespace bauble
