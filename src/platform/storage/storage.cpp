#include "platform/storage/storage.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <csignal>

#include "platform/base/calendar.h"
#include "platform/storage/prefs.h"

namespace bauble {
namespace {

constexpr size_t KEPT_LOG_BYTES = 512 * 1024;
constexpr std::array LEVEL_NAMES = {"info", "warning", "error", "FAULT"};

}  // namespace

Storage::Storage(const Files::Path& folder) : logFile(folder / "game.log", KEPT_LOG_BYTES) {
    // Under a limit on the size of files, a write should fail like any other and not end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    Files::CreateFolder(folder);
    // A lock on the folder itself needs no right to write, and goes with the process however that ends.
    lock.emplace(folder, O_RDONLY | O_DIRECTORY);
    if (*lock && flock(lock->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on the data folder " + folder.string());
    }

    Files::SetDataFolder(folder);
    logListener =
        Log::Written().Subscribe([this](LogLevel level, std::string_view text) { log(level, text); });
    Prefs::Open();
}

Storage::~Storage() {
    // While the folder is still this process's.
    Files::FinishWrites();
    Prefs::Close();
    Files::SetDataFolder({});
}

void Storage::log(LogLevel level, std::string_view text) {
    logFile.Append(fmt::format("{} {}: {}", Calendar::Now().ToString("yyyy-MM-dd HH:mm:ss"),
                               LEVEL_NAMES.at(static_cast<size_t>(level)), text));
}

}  // namespace bauble
