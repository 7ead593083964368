// Whole files, read and written at once. Nothing here throws over the state of the disk. Every call may come
// from any thread.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bauble::Files {

using Path = std::filesystem::path;

// The built assets (art/, fonts/, shaders/, tables/ ...), beside the executable.
const Path& AssetsFolder();

// Where the saves lie. Throws until a Storage is open.
const Path& DataFolder();
// For Storage. An empty path means none.
void SetDataFolder(Path folder);

bool Exists(const Path& path);
// Makes the folder and those above it; false, and logged, when it cannot.
bool CreateFolder(const Path& folder);
// Nothing for a file that is missing or cannot be read.
std::optional<std::string> Read(const Path& path);

// Replaces the file so that a crash leaves either the old content or the new, and makes its folder if need
// be. A failure is logged and leaves the old content.
bool Write(const Path& path, std::string_view bytes);
// Writes as Write does, but on the thread that writes files, so that the caller waits for neither `make`,
// which gives the bytes there, nor the disk; files given so are written in turn. Until the file is written,
// Exists sees it, Read gives what `make` gave, and Write, Delete and KeepAsBad of that file wait for it.
void WriteSoon(const Path& path, std::function<std::string()> make);
// Returns once every file given to WriteSoon is written or has failed, as it does at the end of the process.
void FinishWrites();
void Delete(const Path& path);

// Moves a file that makes no sense out of the way, to its name with ".bad" appended (".2.bad" and so on when
// that is taken). Until the move has succeeded, Write refuses to replace the file.
void KeepAsBad(const Path& path);

}  // namespace bauble::Files
