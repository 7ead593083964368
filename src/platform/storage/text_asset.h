#pragma once

#include <string>

#include "platform/scene/assets.h"

namespace bauble {

// A text from assets/tables/. Its key is its path there without the extension (.json, .txt or .csv), as in
// Assets::Load<TextAsset>("UnlockDescription").
struct TextAsset {
    std::string text;

    // Empty when there is no such file.
    static Asset<TextAsset> FromFile(const std::string& key);
};

// In the header, so that every program which knows the type finds its files.
inline const Registration textAssetSource([] { Assets::AddSource<TextAsset>(TextAsset::FromFile); });

}  // namespace bauble
