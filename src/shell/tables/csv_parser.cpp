/*
 * Splits CSV text into rows in one pass with a small state machine. Parse recognises the line ends
 * and feeds the Reader either a character or a LineEnd; the Reader gathers characters into a cell,
 * cells into a row and rows into the result. Finish must come last, as it adds what is still
 * pending.
 */
#include "shell/tables/csv_parser.h"

namespace bauble::CsvParser2 {
namespace {

enum class State { LineStart, CellStart, Value, Quoted, Quote };

constexpr char QUOTE = '"';
constexpr char COMMA = ',';

class Reader {
public:
    void Character(char c) {
        switch (state) {
            case State::LineStart:
            case State::CellStart:
            case State::Value:
                if (c == COMMA) {
                    endCell();
                    state = State::CellStart;
                } else if (c == QUOTE && state != State::Value) {
                    // Only a quote at the start of a cell opens quoting; in a"b it is an ordinary
                    // character.
                    state = State::Quoted;
                } else {
                    cell += c;
                    state = State::Value;
                }
                break;
            case State::Quoted:
                if (c == QUOTE) {
                    // This quote may close the cell or be the first of a pair, which the next
                    // character or line end decides. In "a""b" the second of the pair is added,
                    // giving a"b.
                    state = State::Quote;
                } else {
                    cell += c;
                }
                break;
            case State::Quote:
                if (c == COMMA) {
                    endCell();
                    state = State::CellStart;
                } else {
                    cell += c;
                    state = State::Quoted;
                }
                break;
        }
    }

    void LineEnd() {
        if (state == State::Quoted) {
            cell += "\r\n";
            return;
        }
        // An empty line is still at LineStart and gets no cell, whereas "a," is at CellStart and
        // gets a second, empty one.
        if (state != State::LineStart) endCell();
        rows.push_back(std::move(row));
        row.clear();
        state = State::LineStart;
    }

    std::vector<CsvRow> Finish() {
        // Text without a final line end still has its last cell and row pending here.
        if (!cell.empty()) endCell();
        if (!row.empty()) rows.push_back(std::move(row));
        return std::move(rows);
    }

private:
    void endCell() {
        row.push_back(std::move(cell));
        cell.clear();
    }

    State state = State::LineStart;
    std::string cell;
    CsvRow row;
    std::vector<CsvRow> rows;
};

}  // namespace

std::vector<CsvRow> Parse(std::string_view input) {
    Reader reader;
    for (size_t i = 0; i < input.size(); ++i) {
        const char c = input[i];
        if (c == '\r' || c == '\n') {
            // Skips the line feed of a pair, which would otherwise add an empty row.
            if (c == '\r' && i + 1 < input.size() && input[i + 1] == '\n') ++i;
            reader.LineEnd();
        } else {
            reader.Character(c);
        }
    }
    return reader.Finish();
}

}  // namespace bauble::CsvParser2
