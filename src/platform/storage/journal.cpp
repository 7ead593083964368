/*
 * Adds lines to a file opened at the first Append. After a failure the next Append tries afresh,
 * so a full disk costs lines but not the journal.
 */
#include "platform/storage/journal.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/log.h"

namespace bauble {

void Journal::Append(std::string_view line) {
    if (busy) return;
    busy = true;
    const bool written = write(std::string(line) + '\n');
    if (!written && !failing) Log::Error("Cannot add to {}", path.string());
    failing = !written;
    busy = false;
}

bool Journal::write(const std::string& line) {
    if (!file && !open()) return false;
    if (size > 2 * keptBytes && !shed()) return false;

    if (!file->WriteAll(line)) {
        // Opening again drops the piece that did get written.
        open();
        return false;
    }
    // Counted here to spare asking the system for the size before each line.
    size += line.size();
    return true;
}

bool Journal::open() {
    file.emplace(path, O_RDWR | O_CREAT | O_APPEND);
    off_t end = lseek(file->Number(), 0, SEEK_END);
    // A crash or a full disk may have left half a line.
    char last = 0;
    while (end > 0 && pread(file->Number(), &last, 1, end - 1) == 1 && last != '\n') --end;
    if (end < 0 || ftruncate(file->Number(), end) != 0) {
        file.reset();
        return false;
    }
    size = end;
    return true;
}

bool Journal::shed() {
    const std::string text = Files::Read(path).value_or("");
    // With `keptBytes` 4, "aa\nbb\ncc\n" is cut after the first newline and keeps 6 bytes; with no
    // newline found, npos + 1 is 0 and all stays.
    const size_t firstKept = text.size() > keptBytes ? text.rfind('\n', text.size() - keptBytes - 1) + 1 : 0;
    // Write puts a new file under the name, so the old descriptor must be replaced.
    return Files::Write(path, std::string_view(text).substr(firstKept)) && open();
}

}  // namespace bauble
