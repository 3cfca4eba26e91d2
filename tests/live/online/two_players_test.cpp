#include <string>

#include "live/online/OnlineFixture.h"

namespace live_test {
namespace {

// Two players, each with a save folder and an account of their own, on one record service.
class TwoPlayersTest : public OnlineTest {
protected:
    void Become(const std::string& name) {
        engine.world().DestroyAll();
        rs::Paths::SetSaveDir(dir / name / "save");
        std::filesystem::create_directories(dir / name / "save");
        UseAccount(dir / name / "cloud");
    }
};

TEST_F(TwoPlayersTest, APublishedPlayerIsInTheOtherPlayersDuelCache) {
    Become("a");
    Player(4);
    VisitMenu(true);
    const std::string a = account->Player().id;
    ASSERT_TRUE(Published().contains(a));
    // The levels above B's own have players too, so every level answer counts.
    OtherPlayer("level2", 2, 50);
    OtherPlayer("level3", 3, 60);

    Become("b");
    Player(7);
    VisitMenu(false);
    const std::string b = account->Player().id;
    EXPECT_NE(a, b);
    int copies = 0;
    for (const LeaderboarUserData& record : Cached()) {
        copies += record.Uid == a ? 1 : 0;
    }
    // A stands in the power answer and in the answer of level 1.
    EXPECT_EQ(copies, 2);
    EXPECT_FALSE(Published().contains(b));
}

}  // namespace
}  // namespace live_test
