// build/playthrough itself, run in a folder of its own, for the tests that play the shipped game whole.
#pragma once

#include <sys/wait.h>

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "support/temporary_folder.h"

namespace bauble {

class PlaythroughProgramTest : public testing::Test {
protected:
    // The exit code of the playthrough with these arguments, started in the folder; `output` has what it
    // said.
    int run(const std::string& arguments, const std::string& before = "") {
        const std::string command = fmt::format("cd '{}' && {} '{}' {} >output 2>&1", data.path.string(),
                                                before, Program().string(), arguments);
        const int status = std::system(command.c_str());
        output = Files::Read(data.path / "output").value_or("");
        return WEXITSTATUS(status);
    }

    static Files::Path Program() { return Files::AssetsFolder().parent_path() / "playthrough"; }

    TemporaryFolder data;
    std::string output;
};

}  // namespace bauble
