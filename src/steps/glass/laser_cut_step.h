// The laser cut: the player picks the shape of the glass piece, then holds a finger down while a laser runs
// along its outline and cuts it out of the broken bottle's glass. The shape decides the necklace.
#pragma once

#include "platform/animation/spline.h"
#include "platform/particles/particle_system.h"
#include "progression/menus/horizontal_scroll_menu_config.h"
#include "shell/windows/ui_utils.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/glass/ants_line.h"
#include "steps/glass/create_jewel_window.h"
#include "steps/glass/laserable_jewel_piece.h"
#include "steps/items/item_lists.h"

namespace bauble {

class MainWindow;

class LaserCutStep : public AbstractStep {
public:
    // Seconds from the press until the beam cuts.
    static constexpr float LazerTimeForReady = 0.8f;

    Ref<Node> targetWrap;
    // Carries the laser, its first child, along the piece's path.
    Ref<SplineFollower> laserMoveController;
    Ref<ParticleSystem> laserParticle;
    // Tinted with the bottle's colour.
    Ref<ParticleSystem> laserPieceParticle;
    // The beam; it grows from nothing as the laser warms up.
    Ref<Node> lazerStreamer;
    // Shown once the laser is in place.
    Ref<Node> lazerEffect;
    Asset<HorizontalScrollMenuConfig> menuConfig;
    Asset<NecklaceConfig> necklaceConfig;
    // Share of the path a second while cutting.
    float lazerMoveSpeed = 0.2f;

    COPIED_FIELDS(AbstractStep, targetWrap, laserMoveController, laserParticle, laserPieceParticle,
                  lazerStreamer, lazerEffect, menuConfig, necklaceConfig, lazerMoveSpeed)

    EStep StepType() const override { return EStep::LaserCut; }
    void SetTarget(Ref<Node> value) override;
    Ref<Node> Target() const override { return target; }
    float Score() const override { return score; }
    Routine StartStep() override;

    // Shows this piece in the slot, in the bottle's glass, gliding there over `time` seconds.
    void onPieceChanged(Ref<LaserableJewelPiece> jewelPiece, float time);
    // A new copy of the piece of that necklace; the level now ends with that necklace.
    void onPieceChanged(int id);
    OptionalRef<LaserableJewelPiece> CurrentPiece() const { return laserableJewelPiece; }
    bool IsFinished() const { return isFinishedStep; }
    bool IsLaserOn() const { return isLaserParticlePlaying; }

protected:
    Ref<Node> GetTargetSlot() const override { return targetWrap; }
    void Start() override;
    // A step switched off halfway leaves no laser humming behind it.
    void OnDisable() override;

private:
    void Update() override;
    Routine laserEntrance();
    Routine cutByTouch();
    void applyProgress(float p);
    void stopLaser();

    OptionalRef<LaserableJewelPiece> laserableJewelPiece;
    bool isFinishedStep = false;
    OptionalAsset<Material> cutAntslineMaterial;
    OptionalRef<CreateJewelWindow> createJewelWindow;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<JewelObjective> objective;
    OptionalRef<AntsLine> antsLine;
    OptionalRef<Node> target;
    float score = 0;
    bool isLaserParticlePlaying = false;
    UIUtils::SceneHold hold;
};

}  // namespace bauble
