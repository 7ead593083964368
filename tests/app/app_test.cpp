// These start the game's own executable.
#include <sys/wait.h>

#include "support/game_test.h"

namespace bauble {
namespace {

using testing::HasSubstr;

class AppTest : public testing::Test {
protected:
    // Runs the game from another folder, with no display or sound unless `environment` gives it some, and
    // asks it to close once it has saved its preferences. Gives the exit code.
    int run(std::string_view environment) {
        const std::string script = fmt::format(
            R"(cd '{0}'; unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
               XDG_DATA_HOME='{0}' SDL_AUDIODRIVER=none {1} '{2}' >output 2>&1 & game=$!
               (until [ -e bauble-works/prefs.json ]; do sleep 0.1; done; kill $game) >/dev/null 2>&1 & closer=$!
               wait $game; code=$?; kill $closer 2>/dev/null; exit $code)",
            home.path.string(), environment, (Files::AssetsFolder().parent_path() / "bauble").string());
        const int status = std::system(script.c_str());
        output = Files::Read(home.path / "output").value();
        return WEXITSTATUS(status);
    }

    void expectRefusal(std::string_view environment, const std::string& reason) {
        EXPECT_EQ(run(environment), 1);
        EXPECT_THAT(output, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TemporaryFolder home;
    std::string output;
};

TEST_F(AppTest, StartsWithoutSoundSavesAndClosesQuietly) {
    EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen"), 0);
    EXPECT_EQ(output, "");
    EXPECT_THAT(Files::Read(home.path / "bauble-works/prefs.json").value_or(""), HasSubstr("v0.1.9clear"));
}

TEST_F(AppTest, SaysInOneLineWhyItCannotStart) {
    expectRefusal("", "no display");
    expectRefusal("DISPLAY=:9999", "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy", "OpenGL ES 3.1");
    expectRefusal("SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0", "OpenGL ES 3.1");
    const Storage first(home.path / "bauble-works");
    expectRefusal("SDL_VIDEODRIVER=offscreen", "already running");
}

}  // namespace
}  // namespace bauble
