#pragma once

#include <optional>

#include "platform/storage/descriptor.h"
#include "platform/storage/files.h"

namespace bauble {

// A file that grows by lines, across runs, and sheds its oldest ones to stay bounded.
class Journal {
public:
    // It keeps at least the last `keptBytes`, and at most about twice that.
    Journal(Files::Path path, size_t keptBytes) : path(std::move(path)), keptBytes(keptBytes) {}

    // A line that cannot be written is left out whole. The first failure of a row is logged.
    void Append(std::string_view line);

private:
    bool write(const std::string& line);
    bool open();
    bool shed();

    Files::Path path;
    size_t keptBytes;
    std::optional<Descriptor> file;
    size_t size = 0;
    bool failing = false;
    // The log is a journal too, and must not be entered again by the complaints about its own file.
    bool busy = false;
};

}  // namespace bauble
