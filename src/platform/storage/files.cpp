#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "platform/base/log.h"
#include "platform/storage/descriptor.h"

namespace bauble::Files {
namespace {

namespace fs = std::filesystem;

Path dataFolder;
// Damaged files that could not be moved aside yet.
std::set<Path> awaitingRescue;

Path withSuffix(Path path, std::string_view suffix) { return path += suffix; }

bool moveAside(const Path& path) {
    if (!Exists(path)) return true;
    Path bad = withSuffix(path, ".bad");
    for (int number = 2; Exists(bad); ++number) bad = withSuffix(path, fmt::format(".{}.bad", number));

    if (rename(path.c_str(), bad.c_str()) != 0) {
        Log::Error("Cannot move the damaged {} aside: {}", path.string(), std::strerror(errno));
        return false;
    }
    Log::Warning("{} is damaged and was kept as {}", path.string(), bad.filename().string());
    return true;
}

}  // namespace

const Path& AssetsFolder() {
    static const Path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder;
}

const Path& DataFolder() {
    if (dataFolder.empty()) throw std::logic_error("no data folder is open");
    return dataFolder;
}

void SetDataFolder(Path folder) { dataFolder = std::move(folder); }

bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot create {}: {}", folder.string(), error.message());
    return !error;
}

std::optional<std::string> Read(const Path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, 16384> block;
    while (true) {
        const ssize_t count = read(file.Number(), block.data(), block.size());
        if (count == 0) return bytes;
        if (count > 0) {
            bytes.append(block.data(), count);
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

bool Write(const Path& path, std::string_view bytes) {
    if (awaitingRescue.contains(path) && !moveAside(path)) return false;
    awaitingRescue.erase(path);

    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    if (!CreateFolder(folder)) return false;

    const Path temporary = withSuffix(path, ".tmp");
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file || !file.WriteAll(bytes) || !file.Sync() || rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path.string(), std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // The new name survives a power cut only once the folder is on the disk too.
    Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

void Delete(const Path& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Cannot delete {}: {}", path.string(), std::strerror(errno));
    }
}

void KeepAsBad(const Path& path) {
    if (!moveAside(path)) awaitingRescue.insert(path);
}

}  // namespace bauble::Files
