#pragma once

#include <set>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "progression/upgrades/decorate_upgrade_save.h"
#include "progression/upgrades/decoration_cell.h"

namespace bauble {

// The shop as the player has decorated it: its wall and floor at their levels and the furniture bought so
// far. It applies the saved levels whenever it wakes.
class BuildAppearControl : public Component {
public:
    static constexpr const char* TEXTURE_FOLDER = "upgradeTexeture/";
    static constexpr float WALL_EFFECT_SECONDS = 5.5f;
    static constexpr float FLOOR_EFFECT_SECONDS = 2;

    // In the order in which they are bought.
    std::vector<Ref<Node>> m_InteriorItems;
    std::vector<Ref<MeshRenderer>> m_wallRenders;
    std::vector<Ref<MeshRenderer>> m_floorRenderers;
    Ref<Node> m_wallEffect;
    Ref<Node> m_floorEffect;
    // Off but while the upgrade screen shows. Its pose is the counter's view.
    Ref<Camera> m_Camera;
    // Never draws: it holds the upgrade screen's view.
    Ref<Camera> m_Camera_refreshTarget;
    Ref<Node> m_Origns;

    COPIED_FIELDS(Component, m_InteriorItems, m_wallRenders, m_floorRenderers, m_wallEffect, m_floorEffect,
                  m_Camera, m_Camera_refreshTarget, m_Origns)

    void Init();
    // Shows a new level of the line. For the interior it shows nothing itself and gives the item just bought,
    // whose entrance the caller plays; two bought quickly give two items.
    void Refresh(UpgradeType pType, Ref<DecorationCell>& pTarget);
    void SetWall();
    void SetFloor();

    Ref<Camera> GetCamera() const { return m_Camera; }
    Ref<Camera> GetCamera_RefreshTarget() const { return m_Camera_refreshTarget; }
    Ref<Node> GetOrigns() const { return m_Origns; }
    // The item that the present interior level adds next; empty when there is none.
    Ref<Node> GetDecorationCellObject() const;
    void Show() { node->SetActive(true); }
    void Hide() { node->SetActive(false); }

    // The texture of a line's level, as "upgradeTexeture/wall_03".
    static std::string TexturePath(std::string_view line, int level);

protected:
    void Awake() override;

private:
    static void setTexture(const std::vector<Ref<MeshRenderer>>& renderers, const std::string& path);
    static void playEffect(Ref<Node> effect, float seconds);

    std::vector<Ref<DecorationCell>> m_interiorCell;
    // Items handed out for an entrance that has not played yet.
    std::set<Object*> awaitingEntrance;
};

}  // namespace bauble
