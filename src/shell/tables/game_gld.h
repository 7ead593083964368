// Tables of authored data kept as CSV text, one row of cells a line.
#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "shell/tables/csv_parser.h"

namespace bauble {

namespace GameGLDDefine {

inline constexpr const char* GLD_ShellArtKit = "ShellArtKit";
inline constexpr const char* GLD_ItemData = "ItemData";
inline constexpr const char* GLD_Decoration = "Decorations";
inline constexpr const char* GLD_VipCustom = "VipCustom";
inline constexpr const char* GLD_SkinData = "SkinData";
inline constexpr const char* GLD_MultiLanguage = "Multilanguage";

// The key of the table's text asset.
std::string GetGLDResourcePath(const std::string& pGLDName);

}  // namespace GameGLDDefine

// Rows and cells outside the table throw std::out_of_range.
class GameGLDBase {
public:
    virtual ~GameGLDBase() = default;

    // Reads `pContent`, or when that is empty the text asset with the key `pPath`.
    virtual void InitGLD(const std::string& pPath, const std::string& pContent = {});

    const std::vector<CsvRow>& all() const { return csv; }
    const CsvRow& row(int pCow) const { return csv.at(static_cast<size_t>(pCow)); }
    // Row first, then cell.
    const std::string& cell(int pCow, int pRow) const { return row(pCow).at(static_cast<size_t>(pRow)); }

    // The first row whose first cell is the name, exactly; -1 with an error when there is none. Rows without
    // cells are passed over.
    int GetStartIndexByName(const std::string& pName);
    // From the start row on, the first row whose cell in the column holds "+", else the last before the
    // first empty cell, else the last row; 0 when the start row's cell is empty.
    int GetEndIndex(int pStartIndex, int pColumn) const;
    // The last row from start to end whose cell in the column, read as a whole number without its "+", is at
    // most the limit; the start when no later row is.
    int GetMaxIndexBetweenStartAndEnd(int pStartIndex, int pEndIndex, int pColumn, int pLimitValue) const;
    // "a,1;b,2" gives a to 1 and b to 2. Throws std::invalid_argument for a key given twice, a piece without
    // a comma or a value that is no whole number.
    static std::map<std::string, int> ParseStringToDic(const std::string& pTxt);

protected:
    std::vector<CsvRow> csv;

private:
    std::unordered_map<std::string, int> _StartIndexByName;
};

}  // namespace bauble
