#include "platform/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <thread>

#include "platform/base/log.h"
#include "platform/storage/descriptor.h"

namespace bauble::Files {
namespace {

namespace fs = std::filesystem;

// A file given to WriteSoon.
struct Soon {
    Path path;
    std::function<std::string()> make;
    bool isMade = false;
    // What `make` gave; none when it failed.
    std::optional<std::string> bytes;
};

Path dataFolder;
// Guards what follows. Nothing logs while holding it, since the log is a file too.
std::mutex guard;
// Damaged files that could not be moved aside yet.
std::set<Path> awaitingRescue;
// In the order given; the first is the one being written.
std::deque<std::shared_ptr<Soon>> soon;
std::condition_variable_any changed;
// Moving a file aside picks a free name: one move at a time.
std::mutex moving;

Path withSuffix(Path path, std::string_view suffix) { return path += suffix; }

bool isComing(const Path& path) {
    return std::ranges::any_of(soon, [&](const auto& each) { return each->path == path; });
}

// With `guard` held.
void waitUntilWritten(std::unique_lock<std::mutex>& lock, const Path& path) {
    changed.wait(lock, [&] { return !isComing(path); });
}

bool isOnDisk(const Path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Moves the file that is on the disk, whatever the writer has in hand for it.
bool moveAside(const Path& path) {
    std::unique_lock lock(moving);
    if (!isOnDisk(path)) return true;
    Path bad = withSuffix(path, ".bad");
    for (int number = 2; isOnDisk(bad); ++number) bad = withSuffix(path, fmt::format(".{}.bad", number));

    if (rename(path.c_str(), bad.c_str()) != 0) {
        const int error = errno;
        lock.unlock();
        Log::Error("Cannot move the damaged {} aside: {}", path.string(), std::strerror(error));
        return false;
    }
    lock.unlock();
    Log::Warning("{} is damaged and was kept as {}", path.string(), bad.filename().string());
    return true;
}

bool writeNow(const Path& path, std::string_view bytes) {
    std::unique_lock lock(guard);
    const bool isAwaitingRescue = awaitingRescue.contains(path);
    lock.unlock();
    if (isAwaitingRescue && !moveAside(path)) return false;
    lock.lock();
    awaitingRescue.erase(path);
    lock.unlock();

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

// The thread that writes what WriteSoon is given; at the end of the process it writes what is left first.
void writeInTurn(const std::stop_token& stop) {
    std::unique_lock lock(guard);
    while (changed.wait(lock, stop, [] { return !soon.empty(); })) {
        const std::shared_ptr<Soon> next = soon.front();
        lock.unlock();
        std::optional<std::string> bytes;
        try {
            bytes = next->make();
        } catch (const std::exception& error) {
            Log::Error("Cannot write {}: {}", next->path.string(), error.what());
        }
        lock.lock();
        next->bytes = std::move(bytes);
        next->isMade = true;
        changed.notify_all();
        lock.unlock();
        if (next->bytes) writeNow(next->path, *next->bytes);
        lock.lock();
        soon.pop_front();
        changed.notify_all();
    }
}

// Started when first needed; last of this file's objects, so that it ends first.
std::jthread writer;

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
    {
        const std::lock_guard lock(guard);
        if (isComing(path)) return true;
    }
    return isOnDisk(path);
}

bool CreateFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Cannot create {}: {}", folder.string(), error.message());
    return !error;
}

std::optional<std::string> Read(const Path& path) {
    {
        std::unique_lock lock(guard);
        const auto latest = std::ranges::find_if(soon.rbegin(), soon.rend(),
                                                 [&](const auto& each) { return each->path == path; });
        if (latest != soon.rend()) {
            const std::shared_ptr<Soon> coming = *latest;
            changed.wait(lock, [&] { return coming->isMade; });
            if (coming->bytes) return coming->bytes;
        }
    }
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
    {
        std::unique_lock lock(guard);
        waitUntilWritten(lock, path);
    }
    return writeNow(path, bytes);
}

void WriteSoon(const Path& path, std::function<std::string()> make) {
    const std::lock_guard lock(guard);
    soon.push_back(std::make_shared<Soon>(Soon{.path = path, .make = std::move(make)}));
    if (!writer.joinable()) writer = std::jthread(writeInTurn);
    changed.notify_all();
}

void FinishWrites() {
    std::unique_lock lock(guard);
    changed.wait(lock, [] { return soon.empty(); });
}

void Delete(const Path& path) {
    {
        std::unique_lock lock(guard);
        waitUntilWritten(lock, path);
    }
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        Log::Error("Cannot delete {}: {}", path.string(), std::strerror(errno));
    }
}

void KeepAsBad(const Path& path) {
    {
        std::unique_lock lock(guard);
        waitUntilWritten(lock, path);
    }
    if (moveAside(path)) return;
    const std::lock_guard lock(guard);
    awaitingRescue.insert(path);
}

}  // namespace bauble::Files
