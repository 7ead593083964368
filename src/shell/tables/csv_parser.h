#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bauble {

using CsvRow = std::vector<std::string>;

namespace CsvParser2 {

// The rows of cells of a text. Lines end at a line feed, a carriage return and a line feed, or a carriage
// return; an empty line is a row without cells. A cell in double quotes may hold commas, doubled quotes for
// one quote, and line ends, which it keeps as a carriage return and a line feed.
std::vector<CsvRow> Parse(std::string_view input);

}  // namespace CsvParser2
}  // namespace bauble
