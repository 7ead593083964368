// The workpieces: what a level's steps hand on from one to the next.
#pragma once

#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"

namespace bauble {

enum class ObjectiveType : int32_t { Nut, Line };

class BaseObjective : public Component {
public:
    // The visible model, a child of the workpiece.
    Ref<Node> model;
    OptionalRef<Canvas> canvas;
    bauble::ObjectiveType objectiveType = bauble::ObjectiveType::Nut;

    COPIED_FIELDS(Component, model, canvas, objectiveType)

    virtual Ref<Node> Model() const { return model; }
    // Destroys the model that there was, and seats this one at the workpiece's origin, keeping its scale.
    virtual void SetModel(Ref<Node> value);
    bauble::ObjectiveType ObjectiveType() const { return objectiveType; }
    void SetObjectiveType(bauble::ObjectiveType value) { objectiveType = value; }
    Ref<Canvas> GetCanvas() const { return canvas; }
};

// The nut of the nut ring. It takes its own copy of its model's mesh, so cutting one copy leaves the others.
class NutObjective : public BaseObjective {
public:
    OptionalRef<Node> originModel;
    OptionalRef<Node> finalModel;
    // What the cut gives its fresh faces.
    bauble::Color color = WHITE;
    // Which spark colours the saw throws.
    int32_t nutId = 0;

    COPIED_FIELDS(BaseObjective, originModel, finalModel, color, nutId)

    Ref<Node> OriginModel() const { return originModel; }
    Ref<Node> FinalModel() const { return finalModel; }
    bauble::Color Color() const { return color; }

    Asset<Mesh> GetMesh() const { return mesh; }
    Ref<bauble::MeshRenderer> GetMeshRenderer() const { return meshRenderer; }
    Asset<Material> GetMaterial() const { return mainMaterial; }
    // Gives the collider the mesh as it is now.
    void UpdateMeshCollider();
    // Moves the mesh along its z so that its bounds are centred on z = 0.
    void CenterAxis();

protected:
    void Awake() override;

private:
    Ref<Node> cacheTransform;
    Asset<Material> mainMaterial;
    Asset<Mesh> mesh;
    Ref<bauble::MeshRenderer> meshRenderer;
    Ref<bauble::MeshCollider> meshCollider;
};

// The spoon of the spoon ring.
class LineObjective : public BaseObjective {
public:
    Ref<Node> leftSide;
    // What the cut takes off.
    Ref<Node> rightSide;
    int32_t LineId = 0;
    // The cut's result, which the grind reads.
    bool IsCutCorrect = false;

    COPIED_FIELDS(BaseObjective, leftSide, rightSide, LineId, IsCutCorrect)

    Ref<Node> GetRightSideModel() const { return rightSide; }
    void SetLeftSideModelByRef(const std::string&) {}
    void SetRightSideModelByRef(const std::string&) {}
};

// The glass of the necklace.
class JewelObjective : public BaseObjective {
public:
    Ref<Node> jewelPieceSlot;
    OptionalAsset<Material> PieceMaterial;
    OptionalAsset<Material> PolishMaterial;
    OptionalRef<ParticleSystem> PolishParticle;
    bauble::Color LaserParticleColor = WHITE;
    // The necklace holder that the glass piece is placed on.
    OptionalRef<Node> NecklaceAsset;

    COPIED_FIELDS(BaseObjective, jewelPieceSlot, PieceMaterial, PolishMaterial, PolishParticle,
                  LaserParticleColor, NecklaceAsset)

    Ref<Node> JewelPieceSlot() const { return jewelPieceSlot; }
};

}  // namespace bauble
