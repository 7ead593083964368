/*
 * Adds nodes under a parent and gives them their local position, angles and scale through Posed.
 */
#include "content/kit/parts.h"

namespace bauble::kit {
namespace {

Ref<Node> Posed(Ref<Node> node, const Pose& pose) {
    node->SetLocalPosition(pose.position);
    node->SetLocalEulerAngles(pose.angles);
    node->SetLocalScale(pose.scale);
    return node;
}

}  // namespace

Ref<Node> AddNode(Ref<Node> parent, std::string name, const Pose& pose) {
    return Posed(Node::Create(std::move(name), parent), pose);
}

Ref<MeshRenderer> AddPart(Ref<Node> parent, std::string name, const Shape& shape, Asset<Material> material,
                          const Pose& pose) {
    Ref<MeshRenderer> renderer = AddWith<MeshRenderer>(parent, std::move(name), pose);
    // Each call builds a mesh of its own, with a single submesh and hence one material.
    renderer->mesh = shape.ToMesh();
    renderer->materials = {std::move(material)};
    return renderer;
}

Ref<Node> AddCopy(Ref<Node> parent, std::string_view key, const Pose& pose) {
    Ref<Node> original = Assets::LoadTemplate(key);
    Ref<Node> copy = Instantiate(original, parent);
    copy->name = original->name;
    // The pose replaces the template's own, so the default one puts the copy at the parent's
    // origin with scale 1.
    return Posed(copy, pose);
}

}  // namespace bauble::kit
