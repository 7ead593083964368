#pragma once

#include "platform/base/event.h"
#include "platform/storage/journal.h"

namespace bauble {

// Holds a data folder open: locked against other processes, its preferences loaded and game.log kept in it.
// A folder that cannot be written is no error; the game then plays without saving.
class Storage {
public:
    // Throws std::runtime_error, having touched nothing, when another process holds the folder.
    explicit Storage(const Files::Path& folder);
    ~Storage();

private:
    void log(LogLevel level, std::string_view text);

    std::optional<Descriptor> lock;
    Journal logFile;
    Subscription logListener;
};

}  // namespace bauble
