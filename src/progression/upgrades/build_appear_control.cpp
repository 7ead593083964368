/*
 * Puts the saved decoration levels on the shop. Awake gives each piece of furniture a cell and
 * applies all levels; Refresh applies one line after a purchase and reads the level from the save,
 * which must already hold the new one. Wall and floor change at once, while a piece of furniture
 * is handed to the caller still hidden.
 */
#include "progression/upgrades/build_appear_control.h"

#include "platform/render/texture.h"
#include "platform/tweens/tween.h"
#include "shell/sound/sound_manager.h"
#include "shell/utilities/game_util.h"

namespace bauble {

void BuildAppearControl::Awake() {
    // Cells keep the order of the items, so a level picks the same piece in both lists.
    for (Ref<Node> item : m_InteriorItems) m_interiorCell.push_back(DecorationCell::AddComponent(item));
    m_wallEffect->SetActive(false);
    m_floorEffect->SetActive(false);
    Init();
}

void BuildAppearControl::Init() {
    const int level = DecorateUpgradeSave::GetInstance().GetDecorationLevel(UpgradeType::Interior);
    // Level 3 shows items 0, 1 and 2; a level beyond the list shows them all.
    for (int i = 0; i < std::ssize(m_InteriorItems); ++i) m_InteriorItems[i]->SetActive(i < level);
    SetWall();
    SetFloor();
}

std::string BuildAppearControl::TexturePath(std::string_view line, int level) {
    return fmt::format("{}{}_{:02}", TEXTURE_FOLDER, line, level);
}

void BuildAppearControl::SetWall() {
    setTexture(m_wallRenders,
               TexturePath("wall", DecorateUpgradeSave::GetInstance().GetDecorationLevel(UpgradeType::Wall)));
}

void BuildAppearControl::SetFloor() {
    setTexture(
        m_floorRenderers,
        TexturePath("floor", DecorateUpgradeSave::GetInstance().GetDecorationLevel(UpgradeType::Floor)));
}

void BuildAppearControl::setTexture(const std::vector<Ref<MeshRenderer>>& renderers,
                                    const std::string& path) {
    const Asset<Texture> texture = GameUtil::LoadObjectByKey<Texture>(path);
    // A missing texture leaves the present one on the renderers.
    if (!texture) return;
    for (Ref<MeshRenderer> renderer : renderers) renderer->OwnMaterial()->SetMainTexture(texture);
}

void BuildAppearControl::playEffect(Ref<Node> effect, float seconds) {
    // The switch-off still pending from an earlier run has to go first. Left alone, it would end a
    // floor effect restarted after 1.5 seconds only half a second later.
    Tween::CancelAll(effect, Tween::Completion::Run);
    effect->SetActive(true);
    SoundManager::Instance->PlaySFX(SoundsClip::pelk_upgrade_decoration, false);
    Tween::DelayedCall(effect, seconds, [effect] { effect->SetActive(false); });
}

void BuildAppearControl::Refresh(UpgradeType pType, Ref<DecorationCell>& pTarget) {
    // Cleared first, so that the caller gets nothing for a wall, a floor or an interior without a
    // new item.
    pTarget = nullptr;
    switch (pType) {
        case UpgradeType::Wall:
            SetWall();
            playEffect(m_wallEffect, WALL_EFFECT_SECONDS);
            break;
        case UpgradeType::Floor:
            SetFloor();
            playEffect(m_floorEffect, FLOOR_EFFECT_SECONDS);
            break;
        case UpgradeType::Interior: {
            const int level = DecorateUpgradeSave::GetInstance().GetDecorationLevel(UpgradeType::Interior);
            // Forgets the cells that show by now, so that one hidden again later can be handed out
            // again.
            std::erase_if(awaitingEntrance, [this](Object* cell) {
                return std::ranges::none_of(m_interiorCell, [cell](Ref<DecorationCell> each) {
                    return each.Get() == cell && !each->node->IsActiveSelf();
                });
            });
            // Gives the first bought cell that neither shows nor waits: at level 4, with items 0
            // and 1 on show and 2 waiting, it gives item 3.
            for (int i = 0; i < std::min<int>(level, std::ssize(m_interiorCell)); ++i) {
                const Ref<DecorationCell> cell = m_interiorCell[i];
                if (cell->node->IsActiveSelf() || awaitingEntrance.contains(cell.Get())) continue;
                awaitingEntrance.insert(cell.Get());
                pTarget = cell;
                break;
            }
            break;
        }
    }
}

Ref<Node> BuildAppearControl::GetDecorationCellObject() const {
    const int level = DecorateUpgradeSave::GetInstance().GetDecorationLevel(UpgradeType::Interior);
    return level < std::ssize(m_InteriorItems) ? m_InteriorItems[level] : nullptr;
}

}  // namespace bauble
