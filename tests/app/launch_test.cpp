#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/services/MyUserData.h"
#include "platform/data/SaveStore.h"
#include "platform/runtime/Paths.h"
#include "support/TestPaths.h"

namespace {

// A save folder of its own under the build tree, removed afterwards.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        saveDir_ = std::filesystem::path(rs_test::BinaryDir()) / "launch-test-tmp" /
                   (std::to_string(getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(saveDir_);
        std::filesystem::create_directories(saveDir_);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }

    // Runs the game headless for one frame with the extra options; true when it exited with 0.
    bool Launch(const std::string& options) const {
        const std::string command = std::string("'") + RS_GAME_BINARY +
                                    "' --headless --frames 1 --save-dir '" + saveDir_.string() + "' " +
                                    options + " > /dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    // Runs the game with the options alone; its standard output and error, and its exit status.
    struct Run {
        std::string output;
        int status = -1;
    };
    Run RunGame(const std::string& options) const {
        const std::string command = std::string("'") + RS_GAME_BINARY + "' --save-dir '" + saveDir_.string() +
                                    "' " + options + " 2>&1";
        Run run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return run;
        }
        char buffer[4096];
        size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            run.output.append(buffer, read);
        }
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    std::string DevLogText() const {
        std::ifstream file(saveDir_ / "dev.log");
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Runs the game headless under a file-size limit of bytes, as a shell's ulimit would start it: the
    // limit's signal left at its default, so only the game itself can keep it from killing the game.
    // Its exit status, or -1 when a signal ended it; its error output lands in stderr.txt.
    int LaunchUnderFileLimit(rlim_t bytes, int frames) const {
        const std::string game = RS_GAME_BINARY;
        const std::string dir = saveDir_.string();
        const std::string errors =
            (saveDir_.parent_path() / (saveDir_.filename().string() + ".stderr")).string();
        const std::string frameCount = std::to_string(frames);
        const pid_t child = fork();
        if (child == 0) {
            signal(SIGXFSZ, SIG_DFL);
            if (FILE* err = std::freopen(errors.c_str(), "w", stderr); err == nullptr) {
                _exit(99);
            }
            std::freopen("/dev/null", "w", stdout);
            const rlimit limit{bytes, bytes};
            setrlimit(RLIMIT_FSIZE, &limit);
            execl(game.c_str(), game.c_str(), "--headless", "--frames", frameCount.c_str(), "--save-dir",
                  dir.c_str(), static_cast<char*>(nullptr));
            _exit(98);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child) {
            return -2;
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string ErrorOutput() const {
        std::ifstream file(saveDir_.parent_path() / (saveDir_.filename().string() + ".stderr"));
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The seeds the launches wrote to the developer log, with how each was chosen.
    std::vector<std::pair<std::string, std::string>> LoggedSeeds() const {
        std::ifstream file(saveDir_ / "dev.log");
        const std::regex seedLine(R"(random seed (\d+) \((.+)\))");
        std::vector<std::pair<std::string, std::string>> seeds;
        std::string line;
        while (std::getline(file, line)) {
            std::smatch match;
            if (std::regex_search(line, match, seedLine)) {
                seeds.emplace_back(match[1], match[2]);
            }
        }
        return seeds;
    }

    // The profile in the save folder, read (or written) with the save store opened only meanwhile.
    UserData StoredProfile() const {
        rs::Paths::SetSaveDir(saveDir_);
        const UserData profile = MyUserData::LoadUserData();
        rs::Paths::SetSaveDir(saveDir_ / "idle");
        rs::SaveStore::Default();
        return profile;
    }
    void WithProfile(const std::function<void(UserData&)>& change) const {
        rs::Paths::SetSaveDir(saveDir_);
        UserData profile = MyUserData::LoadUserData();
        change(profile);
        MyUserData::SaveUsetData(profile);
        rs::Paths::SetSaveDir(saveDir_ / "idle");
        rs::SaveStore::Default();
    }

    std::filesystem::path saveDir_;
};

TEST_F(LaunchTest, TwoLaunchesWithoutASeedLogDifferentClockSeeds) {
    ASSERT_TRUE(Launch(""));
    ASSERT_TRUE(Launch(""));
    const auto seeds = LoggedSeeds();
    ASSERT_EQ(seeds.size(), 2u);
    EXPECT_EQ(seeds[0].second, "from the clock");
    EXPECT_EQ(seeds[1].second, "from the clock");
    EXPECT_NE(seeds[0].first, seeds[1].first);
}

TEST_F(LaunchTest, AGivenSeedIsLoggedAsItStands) {
    ASSERT_TRUE(Launch("--seed 4294967297"));
    const auto seeds = LoggedSeeds();
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0], std::make_pair(std::string("4294967297"), std::string("--seed")));
}

// The scenes a player can name, as --help and a wrong name list them.
constexpr const char* kSceneList = R"("Empty", "LevelKit", "Main Game", "Main Menu", "Sandbox")";

TEST_F(LaunchTest, HelpListsTheScenesAndTheControls) {
    const Run run = RunGame("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find(std::string("scenes: ") + kSceneList + "\n"), std::string::npos) << run.output;
    for (const char* control : {"WASD", "arrows", "drag with the mouse", "Escape", "Return or Space",
                                "1, 2 and 3", "left stick", "Back or Start", "home tab"}) {
        EXPECT_NE(run.output.find(control), std::string::npos) << control;
    }
}

TEST_F(LaunchTest, AnUnknownSceneIsRefusedWithTheSceneNames) {
    const Run run = RunGame("--headless --frames 1 --scene 'Main Gaem'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output,
              std::string("ravelstorm: no scene named 'Main Gaem' (scenes: ") + kSceneList + ")\n");
}

// A new player's menu sends them into chapter 1 a second later, counting the play.
TEST_F(LaunchTest, WithoutASceneTheGameStartsOnTheMenuWhichStartsTheFirstRun) {
    const Run run = RunGame("--headless --frames 90 --seed 5");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string log = DevLogText();
    EXPECT_NE(log.find("the game starts in the scene 'Main Menu'"), std::string::npos) << log;
    const UserData profile = StoredProfile();
    EXPECT_EQ(profile.PlayTime, 1) << "the first run was started";
    EXPECT_EQ(profile.CurrentSelectChapter, 1);
}

// The README's command: a returning player's home tab drawn offscreen into a portrait picture.
TEST_F(LaunchTest, TheScreenshotCommandWritesTheHomeTabOfAReturningPlayer) {
    WithProfile([](UserData& profile) { profile.IsFirstPlay = false; });
    const std::string picture = (saveDir_ / "menu.png").string();
    const Run run = RunGame("--frames 30 --screenshot '" + picture + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("wrote " + picture), std::string::npos) << run.output;
    ASSERT_TRUE(std::filesystem::exists(picture));
    std::ifstream png(picture, std::ios::binary);
    unsigned char header[24] = {};
    png.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_LT(word(16), word(20)) << "the window opens portrait";
    EXPECT_EQ(StoredProfile().PlayTime, 0) << "a returning player is not sent into a run";
}

// A file-size limit of 4 KiB (a full disk, for the game's purposes) on an existing save: the game
// plays its frames, says that saving is off, and leaves the save where it was.
TEST_F(LaunchTest, AFileSizeLimitTurnsSavingOffInsteadOfEndingTheGame) {
    ASSERT_TRUE(Launch(""));
    ASSERT_TRUE(std::filesystem::exists(saveDir_ / "save.db"));
    EXPECT_EQ(LaunchUnderFileLimit(4096, 60), 0) << ErrorOutput();
    EXPECT_NE(ErrorOutput().find("without saving"), std::string::npos) << ErrorOutput();
    EXPECT_TRUE(std::filesystem::exists(saveDir_ / "save.db"));
}

}  // namespace
