/*
 * Reads a table's text by key, trying the extensions in order: with both a .json and a .txt, the
 * .json wins.
 */
#include "platform/storage/text_asset.h"

#include "platform/storage/files.h"

namespace bauble {

Asset<TextAsset> TextAsset::FromFile(const std::string& key) {
    for (const char* extension : {".json", ".txt", ".csv"}) {
        if (auto text = Files::Read(Files::AssetsFolder() / "tables" / (key + extension))) {
            return MakeAsset<TextAsset>(TextAsset{std::move(*text)});
        }
    }
    return nullptr;
}

}  // namespace bauble
