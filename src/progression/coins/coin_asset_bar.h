#pragma once

#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace bauble {

// Shows the coin balance and follows its changes.
class CoinAssetBar : public Component {
public:
    Ref<Text> m_content;
    Ref<Image> m_icon;
    // Counts to a new balance instead of jumping to it.
    bool m_changeAnim = false;

    COPIED_FIELDS(Component, m_content, m_icon, m_changeAnim)

    void UpdateAsset();
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;
    void show(int count);
    void stopSound();

    int m_curCount = 0;
    int m_realCount = 0;
    int m_targetCount = 0;
    bool m_triggerUpdate = false;
    bool isSounding = false;
};

}  // namespace bauble
