#pragma once

#include <string>
#include <vector>

#include "platform/particles/particle_system.h"
#include "platform/render/camera.h"
#include "platform/scene/layer.h"
#include "progression/hud/main_window.h"
#include "progression/unlocks/game_item_type.h"
#include "steps/assembly/tray_item.h"
#include "steps/framework/abstract_step.h"
#include "steps/framework/objectives.h"
#include "steps/items/item_lists.h"

namespace bauble {

// What the holder tray and the gem tray share: a tray of items slides in below the camera, the player drags
// one onto the ring, and it lands there by itself once it comes near its spot. An item let go elsewhere
// goes back to its place on the tray.
class TrayStep : public AbstractStep {
public:
    // How far apart the items lie for two, three and four of them; any other number puts them all at one
    // spot.
    static float Spacing(int count);
    // How near the spot, in the drag plane, an item lands.
    static constexpr float NEAR_DISTANCE = 0.05f;
    static constexpr float SEND_BACK_SECONDS = 0.1f;
    // The depth of the items on their tray.
    static constexpr float ITEM_DEPTH = -0.0114f;

    // Hidden outside the step.
    Ref<Node> trayObjects;
    Ref<Node> itemsContainer;
    Ref<Node> objectiveWrap;
    // The tray's pose under the camera while hidden and while shown. Both lie in front of it.
    Vec3 startOffset{0, -0.25f, 0.5f};
    Vec3 endOffset{0, -0.1f, 0.5f};
    // The id that scores 1.
    int desiredIndex = 0;
    OptionalRef<ParticleSystem> blinkParticle;

    COPIED_FIELDS(AbstractStep, trayObjects, itemsContainer, objectiveWrap, startOffset, endOffset,
                  desiredIndex, blinkParticle)

    Ref<Node> Target() const override { return target; }
    // 0 while nothing is picked.
    float Score() const override { return selected && selected->id == desiredIndex ? 1.f : 0.f; }
    Ref<TrayItem> Selected() const { return selected; }
    // The items on the tray, in list order.
    const std::vector<Ref<TrayItem>>& Items() const { return items; }
    bool IsTrayShown() const { return trayObjects->IsActiveSelf(); }

protected:
    struct Entry {
        int id;
        std::string modelRef;
    };

    Ref<Node> GetTargetSlot() const override { return objectiveWrap; }
    void Start() override;

    // The list, the kind its ids belong to and the layers of its items and of its drag plane.
    virtual std::vector<Entry> Entries() const = 0;
    virtual GameItemType ItemType() const = 0;
    virtual Layer ItemLayer() const = 0;
    virtual Layer PlaneLayer() const = 0;
    // Where the spot is, for the nearness test, in the world.
    virtual Vec3 Reference() const = 0;
    virtual void onCloseTest(bool /*isClose*/) {}

    // The tray is built when the step starts, which may come a frame after the step is set going.
    Routine untilTrayBuilt();
    Routine displayStuff(bool isShow);
    Routine select();
    // Ends when the held item has come near its spot.
    Routine followMouse();
    bool checkClosedTarget(Vec3 position) const;
    void moveBack(Ref<TrayItem> item, Vec3 trayPosition);
    // Glides the item from where it is to the goal, reparented, and plays the sparkle there.
    Routine moveToFinalPosition(Ref<TrayItem> item, Ref<Node> parent, Vec3 goal, float speed,
                                bool eulerToward, Vec3 finalAngles);

    OptionalRef<Camera> mainCamera;
    OptionalRef<MainWindow> mainWindow;
    OptionalRef<Node> target;
    bool isTapMoveShowed = false;
    bool isHandUpShowed = false;

private:
    void loadItems();
    void showHandUp(bool show);

    std::vector<Ref<TrayItem>> items;
    bool trayBuilt = false;
    OptionalRef<TrayItem> selected;
    Vec3 selectedPosition{};
};

// A holder from a tray, set on top of the ring.
class PedestalStep : public TrayStep {
public:
    static constexpr const char* TEMPLATE_KEY = "PedestalStep";
    static constexpr float HAND_OVER_SECONDS = 0.7f;
    static constexpr float LAND_SPEED = 0.45f;

    // Marks the spot on top of the ring.
    Ref<Node> pedestalOutline;
    Asset<PedestalConfig> pedestalConfig;

    COPIED_FIELDS(TrayStep, pedestalOutline, pedestalConfig)

    EStep StepType() const override { return EStep::Pedestal; }
    void SetTarget(Ref<Node> value) override;
    Routine StartStep() override;
    int DesiredPedestalIndex() const { return desiredIndex; }
    // On top of the ring, in the world.
    Vec3 PedestalFinalPosition() const { return pedestalFinalPosition; }

protected:
    void OnTargetChanged(Ref<Node> target, float time) override;
    std::vector<Entry> Entries() const override;
    GameItemType ItemType() const override;
    Layer ItemLayer() const override { return Layer::Pedestal; }
    Layer PlaneLayer() const override { return Layer::MovePedestalPlane; }
    Vec3 Reference() const override { return pedestalOutline->Position(); }
    void onCloseTest(bool isClose) override;

private:
    void preStartStep();

    // The workpiece's own component, whose first child the holder lands on.
    OptionalRef<BaseObjective> objective;
    Vec3 pedestalFinalPosition{};
};

// A gem from a tray, set in the holder that the ring carries.
class JewelStep : public TrayStep {
public:
    static constexpr const char* TEMPLATE_KEY = "JewelStep";
    static constexpr float START_DELAY = 0.3f;
    static constexpr float LAND_SPEED = 0.3f;

    Asset<JewelConfig> jewelConfig;

    COPIED_FIELDS(TrayStep, jewelConfig)

    EStep StepType() const override { return EStep::Jewel; }
    void SetTarget(Ref<Node> value) override { target = value; }
    Routine StartStep() override;
    int DesiredJewelIndex() const { return desiredIndex; }

protected:
    std::vector<Entry> Entries() const override;
    GameItemType ItemType() const override;
    Layer ItemLayer() const override { return Layer::Jewel; }
    Layer PlaneLayer() const override { return Layer::MoveJewelPlane; }
    Vec3 Reference() const override { return currentPadestal->node->Position(); }

private:
    Routine preStartStep();

    OptionalRef<Pedestal> currentPadestal;
};

}  // namespace bauble
