/*
 * Checks where developer log lines are written and what the device queries answer for culture,
 * name, version and vibration. The culture comes from environment variables, which ScopedEnv
 * changes and puts back. The log's target directory and the vibration notice are state of the
 * process, so they outlive a single test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/data/DeviceInfo.h"
#include "platform/runtime/DevLog.h"
#include "support/DevLogLines.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty text.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // The text is copied because a later setenv may invalidate the pointer from getenv.
            old_ = old;
        }
        // A null value removes the variable for the scope.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_.empty() ? unsetenv(name_) : setenv(name_, old_.c_str(), 1); }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers here pass
    // literals.
    const char* name_;
    std::string old_;
};

}  // namespace

TEST(DevLog, LinesAlsoGoToTheFileInTheGivenDirectory) {
    TempDir first;
    TempDir second;
    rs::DevLogToFile(first.path());
    rs::DevLog().warn("first line for the file");
    // From here on lines go to the second directory only; the first file must not grow.
    rs::DevLogToFile(second.path());
    rs::DevLog().warn("second line for the file");
    EXPECT_NE(ReadAll(first.path() / "dev.log").find("first line for the file"), std::string::npos);
    EXPECT_EQ(ReadAll(first.path() / "dev.log").find("second line"), std::string::npos);
    EXPECT_NE(ReadAll(second.path() / "dev.log").find("second line for the file"), std::string::npos);
}

TEST(DeviceInfo, CultureFollowsTheEnvironment) {
    // LC_ALL and LC_MESSAGES outrank LANG, so both are cleared to let the LANG cases show.
    const ScopedEnv noAll("LC_ALL", nullptr);
    const ScopedEnv noMessages("LC_MESSAGES", nullptr);
    const struct {
        const char* lang;
        const char* culture;
    } cases[] = {
        {"vi_VN.UTF-8", "vi-VN"}, {"de_DE@euro", "de-DE"}, {"C", "en-US"}, {"POSIX", "en-US"}, {"", "en-US"}};
    // The encoding or modifier is dropped and the underscore becomes a hyphen: "vi_VN.UTF-8" gives
    // "vi-VN". Names without a language give "en-US".
    for (const auto& c : cases) {
        const ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(rs::DeviceInfo::UICulture(), c.culture) << c.lang;
    }
    const ScopedEnv all("LC_ALL", "fr_CA.UTF-8");
    EXPECT_EQ(rs::DeviceInfo::UICulture(), "fr-CA");
}

TEST(DeviceInfo, NameAndVersion) {
    EXPECT_FALSE(rs::DeviceInfo::DeviceName().empty());
    EXPECT_EQ(rs::DeviceInfo::AppVersion(), RS_VERSION);
}

// Hits ask for vibration many times a second: the log says once that there is none, then keeps
// each request at the debug level. No other test here asks for vibration, so this is the first.
TEST(DeviceInfo, VibrationIsReportedAsMissingOnceThenOnlyAtDebugLevel) {
    const rs::test::DevLogLines log(true);
    for (int i = 0; i < 3; ++i) {
        rs::DeviceInfo::Vibrate();
    }
    // The whole list is compared, so one line too many fails as well.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "info vibrate: this device has no vibration (further requests are logged at debug level)",
                  "debug vibrate", "debug vibrate"}));
}
