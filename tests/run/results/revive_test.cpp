/*
 * Kills a revivable tank and checks what the revive panel offers, spends and ends with: item
 * revives first, then one rewarded video, then the lose panel. Most tests call StartRevivableRun,
 * then Kill, then act on the panel through RespawnFc or LosePopup. The video settings belong to
 * the shared endings fixture and have to be made before the step that reads them. The last test
 * stands apart and checks two pause components on an object of its own.
 */
#include "run/EndingsFixture.h"
#include "run/results/IgnorBackPlay.h"
#include "run/results/ObjectTimeScale.h"

namespace run_test {
namespace {

class ReviveTest : public EndingsTest {
protected:
    // With itemRevives at 2 the first two deaths are paid by items and the third asks for a video;
    // with 0 the first death already does.
    void StartRevivableRun(float itemRevives) {
        Request(MyPlayMode::NomalMode, 1);
        RevivePanel();
        StartRun();
        tank->gameObject()->SetLayer(Corvex::Arx::GetLayerPlayer());
        Corvex::GameControl::SetPlayer(tank);
        run->Item_REVIAL1 = itemRevives;
        run->IsLastHp = false;  // the one-time last hit point is already spent
        Director();
        Results();
        Frames(1);
    }
    // A lethal hit through the damage model, once its window for the previous hit has passed.
    void Kill() {
        Seconds(1);
        tank->immunityCounter = -1;
        // The extra 10000 keeps the hit well above whatever is left: at 140 hit points it deals
        // 10140.
        tank->ApplyDamage(tank->hitPoint + 10000);
    }
    bool PanelShown() const { return revive->gameObject()->activeSelf(); }
    bool LosePanelShown() const { return results->LosePanel->gameObject()->activeSelf(); }
};

TEST_F(ReviveTest, ItemRevivesAreSpentOneADeathThenOneVideoIsOffered) {
    StartRevivableRun(2);
    tank->hitPointBase = 140;
    Kill();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(revive->ValueTxt->text, "x2");
    EXPECT_TRUE(revive->RespawnIcon->activeSelf());
    EXPECT_FALSE(revive->AdsIcon->activeSelf());
    EXPECT_EQ(rs::Time::timeScale(), 0);
    revive->RespawnFc();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(tank->hitPoint, 140);
    EXPECT_EQ(rs::Time::timeScale(), 1);
    EXPECT_FALSE(run->ImotalHoisinh);  // an item revive gives no protection

    Kill();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(revive->ValueTxt->text, "x1");
    revive->RespawnFc();
    EXPECT_EQ(run->Item_REVIAL1, 0);

    // Both items are gone, so the same panel comes back with the video icon. No video has been
    // shown yet, because opening the panel only offers one and RespawnFc asks for it.
    Kill();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(revive->ValueTxt->text, "Ad");
    EXPECT_TRUE(revive->AdsIcon->activeSelf());
    EXPECT_FALSE(revive->RespawnIcon->activeSelf());
    EXPECT_EQ(videos->shown, 0);
}

TEST_F(ReviveTest, ACompletedVideoRevivesWithProtectionAndTheNextDeathLoses) {
    StartRevivableRun(0);
    tank->hitPointBase = 90;
    Kill();
    ASSERT_TRUE(PanelShown());
    revive->RespawnFc();
    EXPECT_EQ(videos->shown, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(tank->hitPoint, 90);
    EXPECT_TRUE(run->ImotalHoisinh);
    EXPECT_FLOAT_EQ(run->TimeImotalHoisinh, 3.5f);
    EXPECT_EQ(run->AdsRespawnTime, 1);
    // Four seconds outlast the 3.5 s of protection, so the next Kill counts, and with the one
    // video spent it loses the run.
    Seconds(4);
    EXPECT_FALSE(run->ImotalHoisinh);
    Kill();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(LosePanelShown());
}

TEST_F(ReviveTest, AVideoThatDidNotCompleteLeavesThePanelOpen) {
    StartRevivableRun(0);
    video.completed = false;
    Kill();
    revive->RespawnFc();
    EXPECT_EQ(videos->shown, 1);
    EXPECT_TRUE(PanelShown());
    // An unfinished video is not counted, so the offer still stands.
    EXPECT_EQ(run->AdsRespawnTime, 0);
    EXPECT_FALSE(run->ImotalHoisinh);
    EXPECT_FALSE(LosePanelShown());
    Frames(3);
    EXPECT_EQ(rs::Time::timeScale(), 0);  // the panel keeps the game stopped
}

TEST_F(ReviveTest, AVideoAnsweringAfterThePanelIsGoneChangesNothing) {
    StartRevivableRun(0);
    video.answerLater = true;
    Kill();
    revive->RespawnFc();
    revive->LosePopup();
    rs::Destroy(revive->gameObject());
    // This frame lets the removal take effect, so the late answer below arrives with no panel
    // behind it.
    Frames(1);
    ASSERT_TRUE(videos->pending);
    videos->pending({true, "late"});
    EXPECT_FALSE(run->ImotalHoisinh);
    EXPECT_TRUE(LosePanelShown());
}

TEST_F(ReviveTest, WithNoVideoReadyTheRunIsLostAtOnce) {
    StartRevivableRun(0);
    video.ready = false;
    Kill();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(LosePanelShown());
    EXPECT_EQ(run->AdsRespawnTime, 1);
}

TEST_F(ReviveTest, GivingUpSpendsEveryReviveAndLoses) {
    StartRevivableRun(2);
    Kill();
    ASSERT_TRUE(PanelShown());
    revive->LosePopup();
    EXPECT_EQ(run->Item_REVIAL1, 0);
    EXPECT_EQ(run->AdsRespawnTime, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(LosePanelShown());
    EXPECT_EQ(ShownRows(*results->LosePanel), (std::vector<int>{500, 100}));
}

TEST_F(ReviveTest, PauseGuardsHoldTheGameStoppedWhileShown) {
    rs::GameObject* guarded = rs::GameObject::Create("Popup");
    guarded->AddComponent<IgnorBackPlay>();
    guarded->AddComponent<ObjectTimeScale>();
    // The scale is put back to 1 before each check so that the frame has something to undo: the
    // shown guard returns it to 0, the hidden one leaves it at 1.
    rs::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 0);
    guarded->SetActive(false);
    rs::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(rs::Time::timeScale(), 1);
}

}  // namespace
}  // namespace run_test
