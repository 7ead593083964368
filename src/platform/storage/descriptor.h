#pragma once

#include <filesystem>
#include <string_view>

namespace bauble {

// An open file of the operating system, closed by the destructor. A call that fails leaves its reason in
// errno.
class Descriptor {
public:
    // `flags` are those of open(2).
    Descriptor(const std::filesystem::path& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number >= 0; }
    int Number() const { return number; }

    bool WriteAll(std::string_view bytes) const;
    // Returns once what was written is on the disk.
    bool Sync() const;

private:
    int number;
};

}  // namespace bauble
