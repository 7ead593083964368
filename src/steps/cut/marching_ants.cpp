/*
 * Each frame adds to the dash shift and writes it to the projector's material.
 */
#include "steps/cut/marching_ants.h"

#include "platform/base/time.h"

namespace bauble {

void MarchingAnts::Start() {
    st = {st.x, st.y, 0, 0};
    material = projector->material;
}

void MarchingAnts::Update() {
    st.z += speed * Time::Delta();
    material->SetVector("_line_ST", st);
}

}  // namespace bauble
