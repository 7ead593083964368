/*
 * Checks preferences, the log, a journal and file writing against a real folder, often by damaging
 * or blocking the disk and then looking at what is left. A preference change sits in memory until
 * a frame runs, is then written as JSON, and is read again when the storage is reopened, so
 * several tests set a value, run frames, spoil the file, reopen and look. The last tests cover
 * writes that finish in the background, first held back from inside the game and then made by a
 * child process that is killed.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/storage/prefs.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace bauble {
namespace {

using testing::HasSubstr;
using testing::Optional;

class StorageTest : public GameTest {
protected:
    std::optional<std::string> read(const std::string& name) { return Files::Read(dataFolder.path / name); }
    void write(const std::string& name, std::string_view text) { Files::Write(dataFolder.path / name, text); }
    void saveLevel(int level) {
        Prefs::SetInt("Level", level);
        RunFrames();
    }
};

TEST_F(StorageTest, AFramesChangesAreSavedTogetherAndComeBack) {
    Prefs::SetInt("Level", -3);
    Prefs::SetString("Name", "Zoë \"Z\"");
    Prefs::SetInt("Gone", 1);
    Prefs::DeleteKey("Gone");
    EXPECT_FALSE(read("prefs.json"));
    RunFrames();
    EXPECT_THAT(read("prefs.json"), Optional(HasSubstr("\"Level\": -3")));

    ReopenStorage();
    EXPECT_EQ(Prefs::GetInt("Level"), -3);
    EXPECT_EQ(Prefs::GetString("Name"), "Zoë \"Z\"");
    EXPECT_EQ(Prefs::GetInt("Name", 7), 7);
    EXPECT_FALSE(Prefs::HasKey("Gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreEachKeptAndComeBackFromTheLastGoodCopy) {
    saveLevel(4);
    // Empty, cut short, not text, not an object, the wrong kinds of number and value, out of range
    // for a 32-bit int, and nested deeply enough to exhaust a recursive parser's stack.
    const std::vector<std::string> damages = {"",
                                              "{\"Level\": 9",
                                              "\xff\x01\x80",
                                              "[1]",
                                              "{\"Level\": 1.5}",
                                              "{\"Level\": [2]}",
                                              "{\"Level\": 99999999999}",
                                              std::string(200'000, '[')};
    for (size_t i = 0; i < damages.size(); ++i) {
        write("prefs.json", damages[i]);
        ReopenStorage();
        EXPECT_EQ(Prefs::GetInt("Level"), 4) << i;
        // Damaged files are numbered from the second on: i = 0 gives prefs.json.bad and i = 1
        // gives prefs.json.2.bad.
        EXPECT_EQ(read(i == 0 ? "prefs.json.bad" : fmt::format("prefs.json.{}.bad", i + 1)), damages[i]);
    }
    EXPECT_EQ(read("prefs.json.bad"), "");
}

TEST_F(StorageTest, WithoutACopyTheReadableKeysAreSalvaged) {
    // Nothing was saved before, so there is no copy to fall back on; the null is dropped alone and
    // Level survives.
    write("prefs.json", R"({"Level": 6, "CoinCount": null})");
    ReopenStorage();
    EXPECT_EQ(Prefs::GetInt("Level"), 6);
    EXPECT_FALSE(Prefs::HasKey("CoinCount"));
}

TEST_F(StorageTest, AValueOfTheWrongTypeIsKeptAsideBeforeTheFileIsReplaced) {
    write("prefs.json", R"({"Level": "five", "Coins": 3})");
    ReopenStorage();
    EXPECT_EQ(Prefs::GetInt("Level"), 0);
    saveLevel(1);
    EXPECT_THAT(read("prefs.json.bad"), Optional(HasSubstr("\"five\"")));
    EXPECT_THAT(read("prefs.json"), Optional(HasSubstr("\"Level\": 1")));
    EXPECT_EQ(Prefs::GetInt("Coins"), 3);
}

TEST_F(StorageTest, AFullDiskKeepsTheOldSaveUntilThereIsRoom) {
    saveLevel(1);
    const auto before = read("prefs.json");
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Five bytes are too few for the JSON, so the save fails. The hard limit stays as it was,
    // since an unprivileged process could not raise it again.
    const rlimit full{5, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    saveLevel(2);
    // The limit binds the whole process, log and test output included, so it is lifted before
    // anything is checked.
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_EQ(read("prefs.json"), before);
    EXPECT_EQ(Prefs::GetInt("Level"), 2);
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("Cannot write")));
    // No value is set again here: the failed save stays owed and is retried within these six
    // seconds.
    RunSeconds(6);
    EXPECT_THAT(read("prefs.json"), Optional(HasSubstr("2")));
}

TEST_F(StorageTest, AReadOnlyFolderPlaysOnAndLosesNothing) {
    using std::filesystem::perms;
    saveLevel(3);
    write("prefs.json", "damaged");
    storage.reset();
    std::filesystem::permissions(dataFolder.path, perms(0555));
    // Permissions do not bind root.
    constexpr uid_t NOBODY = 65534;
    const uid_t user = geteuid();
    // Root steps down to an ordinary user; anyone else sets the id they already have, which
    // changes nothing.
    ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
    ReopenStorage();
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    saveLevel(4);
    // The damaged file could not be moved aside, so it is left alone and not overwritten with
    // level 4.
    EXPECT_EQ(read("prefs.json"), "damaged");

    // Root's id has to come back first, since the lesser user may not change the permissions of a
    // folder it does not own.
    ASSERT_EQ(seteuid(user), 0);
    std::filesystem::permissions(dataFolder.path, perms::owner_all);
    ReopenStorage();
    EXPECT_EQ(Prefs::GetInt("Level"), 4);
    EXPECT_EQ(read("prefs.json.bad"), "damaged");
}

TEST_F(StorageTest, AJournalDropsATornLineAndShedsOnlyItsOldestLines) {
    write("lines", "whole\nto");
    Journal journal(dataFolder.path / "lines", 100);
    journal.Append("next");
    EXPECT_EQ(read("lines"), "whole\nnext\n");

    // These lines come to 790 bytes, ten of 7 and ninety of 8. The file may grow to about twice
    // its limit of 100, and old text is cut between lines, hence the start with "line ".
    for (int i = 0; i < 100; ++i) journal.Append(fmt::format("line {}", i));
    const std::string text = read("lines").value();
    EXPECT_THAT(text.size(), testing::AllOf(testing::Ge(100), testing::Le(210)));
    EXPECT_THAT(text, testing::AllOf(testing::StartsWith("line "), testing::EndsWith("line 99\n")));
}

TEST_F(StorageTest, TheLogGoesToItsFile) {
    RunSeconds(2);
    Log::Warning("hot");
    EXPECT_THAT(read("game.log"), Optional(HasSubstr("2021-03-05 12:00:02 warning: hot\n")));
}

// What the disk holds, whatever the file layer has in hand.
std::string OnDisk(const Files::Path& path) {
    std::ostringstream bytes;
    // A missing file gives an empty string, just as an empty one does, so absence is checked with
    // exists() below.
    bytes << std::ifstream(path).rdbuf();
    return bytes.str();
}

TEST_F(StorageTest, AFileWrittenSoonReadsAsNewAtOnceAndFilesAreWrittenInTheOrderGiven) {
    write("photo", "old");
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // The maker blocks until this same thread sets release further down, so WriteSoon has to
    // return without waiting for it.
    Files::WriteSoon(dataFolder.path / "photo", [released] {
        released.wait();
        return std::string("new");
    });
    Files::WriteSoon(dataFolder.path / "other", [] { return std::string("other"); });
    // Held back: the disk has the old content, and the game sees the files as they will be.
    EXPECT_EQ(OnDisk(dataFolder.path / "photo"), "old");
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path / "other"));
    EXPECT_TRUE(Files::Exists(dataFolder.path / "other"));
    release.set_value();
    EXPECT_EQ(read("photo"), "new");
    // A plain write of a file on its way waits for it, and so is the one that stays.
    write("photo", "newest");
    Files::FinishWrites();
    EXPECT_EQ(OnDisk(dataFolder.path / "photo"), "newest");
    EXPECT_EQ(OnDisk(dataFolder.path / "other"), "other");

    // Bytes that cannot be made leave the old content, and say why in the log.
    Files::WriteSoon(dataFolder.path / "photo",
                     []() -> std::string { throw std::runtime_error("no pixels"); });
    EXPECT_EQ(read("photo"), "newest");
    Files::FinishWrites();
    EXPECT_THAT(logLines, testing::Contains(HasSubstr("no pixels")));
}

TEST(FilesTest, AKillAtAnyMomentOfAWriteLeavesTheOldFileOrTheNewWhole) {
    const TemporaryFolder folder;
    const Files::Path path = folder.path / "photo.png";
    // Large enough that a write takes a while.
    constexpr size_t SIZE = 4 << 20;
    const std::string first(SIZE, 'a'), second(SIZE, 'b');
    ASSERT_TRUE(Files::Write(path, first));
    constexpr int KILLS = 12;
    constexpr useconds_t APART = 1500;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end, so the child cannot fall through into the rest of the test or
            // delete the shared folder on its way out.
            for (int i = 0;; ++i) {
                Files::WriteSoon(path, [&, i] { return i % 2 == 0 ? second : first; });
                Files::FinishWrites();
            }
        }
        usleep(kill * APART);
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // A missing file becomes empty text, which matches neither content and fails the test.
        const std::string left = Files::Read(path).value_or("");
        ASSERT_TRUE(left == first || left == second)
            << "a kill after " << kill * APART << " µs left " << left.size() << " bytes";
    }
}

}  // namespace
}  // namespace bauble
