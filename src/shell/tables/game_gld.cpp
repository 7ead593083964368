/*
 * Loads a table of CSV rows and searches it by row index. A caller usually finds the first row of
 * a named block with GetStartIndexByName, its last with GetEndIndex, and then picks a row within
 * that range by a numeric limit. ParseStringToDic stands apart and splits the text of a single
 * cell into keys and numbers.
 */
#include "shell/tables/game_gld.h"

#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/type_name.h"
#include "platform/storage/text_asset.h"
#include "shell/utilities/util.h"

namespace bauble {

std::string GameGLDDefine::GetGLDResourcePath(const std::string& pGLDName) {
    return fmt::format("GLD/{}", pGLDName);
}

void GameGLDBase::InitGLD(const std::string& pPath, const std::string& pContent) {
    if (!pContent.empty()) {
        csv = CsvParser2::Parse(pContent);
    } else if (const Asset<TextAsset> text = Assets::Load<TextAsset>(pPath)) {
        csv = CsvParser2::Parse(text->text);
    } else {
        // With neither content nor asset the table is empty, and a first search for a name logs an
        // error and gives -1.
        csv.clear();
    }
}

int GameGLDBase::GetStartIndexByName(const std::string& pName) {
    if (const auto cached = _StartIndexByName.find(pName); cached != _StartIndexByName.end())
        return cached->second;
    // An empty name is refused, as it would otherwise match a row whose first cell is empty.
    if (!pName.empty()) {
        for (size_t i = 0; i < csv.size(); ++i) {
            if (!csv[i].empty() && csv[i][0] == pName) {
                return _StartIndexByName[pName] = static_cast<int>(i);
            }
        }
    }
    Log::Error("GLD错误 : 在[{}]中查找[{}]失败", TypeName(typeid(*this)), pName);
    return -1;
}

// With "5", "8", "10+" in rows 3 to 5 the result is 5; with "5", "8" and an empty cell it is 4. A
// row too short to have the column throws instead of ending the block.
int GameGLDBase::GetEndIndex(int pStartIndex, int pColumn) const {
    int result = 0;
    for (int i = pStartIndex; i < static_cast<int>(csv.size()); ++i) {
        const std::string& value = cell(i, pColumn);
        if (!value.empty()) result = i;
        if (value.empty() || value.find('+') != std::string::npos) break;
    }
    return result;
}

int GameGLDBase::GetMaxIndexBetweenStartAndEnd(int pStartIndex, int pEndIndex, int pColumn,
                                               int pLimitValue) const {
    // The search does not stop at the first larger value, so the last match wins. With 0, 10 and
    // "20+" in rows 4 to 6, a limit of 15 gives row 5.
    int result = pStartIndex;
    for (int i = pStartIndex; i <= pEndIndex; ++i) {
        if (Util::ParseToMinInt2(cell(i, pColumn)) <= pLimitValue) result = i;
    }
    return result;
}

std::map<std::string, int> GameGLDBase::ParseStringToDic(const std::string& pTxt) {
    std::map<std::string, int> dic;
    size_t start = 0;
    while (start <= pTxt.size()) {
        const size_t end = std::min(pTxt.find(';', start), pTxt.size());
        const std::string piece = pTxt.substr(start, end - start);
        // After the last piece this is one past the size, which ends the loop.
        start = end + 1;
        // Lets "a,1;" and an empty text through without an error.
        if (piece.empty()) continue;
        const size_t comma = piece.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("no comma in [" + piece + "]");
        const size_t valueEnd = std::min(piece.find(',', comma + 1), piece.size());
        const std::optional<int> value =
            Util::ParseInt(std::string_view(piece).substr(comma + 1, valueEnd - comma - 1));
        if (!value) throw std::invalid_argument("no whole number in [" + piece + "]");
        // emplace leaves an existing key as it is and reports false, which reveals the duplicate.
        if (!dic.emplace(piece.substr(0, comma), *value).second) {
            throw std::invalid_argument("the key of [" + piece + "] is given twice");
        }
    }
    return dic;
}

}  // namespace bauble
