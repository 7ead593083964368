// The polish: the player drags the sander over the rough glass piece, and each vertex that the sander's
// volume takes in snaps to its polished place. Done shows once most of it is polished; all of it ends the
// step.
#pragma once

#include <optional>

#include "platform/paint/paintable.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/glass/create_jewel_window.h"
#include "steps/glass/sander.h"

namespace bauble {

class MainWindow;

// The part of a glass piece that is polished. Its SkinnedMeshRenderer's blend shape 0 is the polished
// shape; its Paintable's texture is where the frost has gone, all of it once the polish is over; its
// material 2 is the sweep of light.
class PolishableJewelPiece : public Component {
public:
    OptionalRef<ParticleSystem> PolishParticle;
    OptionalAsset<Material> JewelPolishMaterial;

    COPIED_FIELDS(Component, PolishParticle, JewelPolishMaterial)
};

class PolishJewelStep : public AbstractStep {
public:
    // Above this share the done button shows.
    static constexpr float DONE_PROGRESS = 0.9f;
    // A vertex nearer than this to its polished place counts as polished.
    static constexpr float SAME_POINT_DISTANCE = 0.0005f;

    Ref<Node> targetWrap;
    // Where the sander works from.
    Ref<Node> sanderSlot;
    Ref<bauble::Sander> sander;
    // A sparkle on the polished piece.
    OptionalRef<Node> lightSweepStarParticle;

    COPIED_FIELDS(AbstractStep, targetWrap, sanderSlot, sander, lightSweepStarParticle)

    EStep StepType() const override { return EStep::PolishJewel; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;

    // Snaps what the sander takes in, and counts what is polished. The mesh's second UV set then carries in
    // its u whether each vertex is polished, 1, or still frosted, 0.
    void updateMesh();
    // Everything polished.
    void finishMesh();
    void showSander();
    void hideSander();
    Routine LightSweep();

    // From 0 to 1.
    float CurrentProgress() const { return currentProgress; }
    OptionalRef<PolishableJewelPiece> Piece() const { return polishableJewelPiece; }
    Asset<Mesh> SourceMesh() const { return sourceMesh; }
    Asset<Mesh> DestinationMesh() const { return destinationMesh; }

protected:
    Ref<Node> GetTargetSlot() const override { return targetWrap; }
    void Awake() override;

private:
    void Update() override;
    // The share polished since the start; all of it when there was nothing to polish.
    float measure() const;
    // Whether the detection volume, moved by `travel` since the last pass, went over the point on its way.
    bool sweptOver(Vec3 point, Vec3 travel, int stops) const;

    OptionalRef<PolishableJewelPiece> polishableJewelPiece;
    OptionalAsset<Mesh> sourceMesh;
    OptionalAsset<Mesh> destinationMesh;
    std::vector<Vec3> vertices, normals;
    std::vector<Vec4> tangents;
    std::vector<Vec3> destinationVertices, destinationNormals;
    std::vector<Vec4> destinationTangents;
    // Where the detection volume stood at the last pass.
    std::optional<Vec3> sweptFrom;
    int originSamePointCount = 0;
    int currentSamePointCount = 0;
    float currentProgress = 0;
    OptionalRef<CreateJewelWindow> createJewelWindow;
    OptionalRef<MainWindow> mainWindow;
    bool isStarted = false;
    OptionalRef<JewelObjective> objective;
    OptionalRef<Node> target;
    float score = 0;
};

}  // namespace bauble
