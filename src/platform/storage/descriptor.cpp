/*
 * Wraps the POSIX calls on one file: the constructor opens it, and WriteAll loops until the system
 * has taken the whole view.
 */
#include "platform/storage/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace bauble {

Descriptor::Descriptor(const std::filesystem::path& path, int flags)
    : number(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}

Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

bool Descriptor::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = write(number, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // A write may take only a part: of 10 bytes with 4 taken, the last 6 remain.
        bytes.remove_prefix(written);
    }
    return true;
}

bool Descriptor::Sync() const { return fsync(number) == 0; }

}  // namespace bauble
