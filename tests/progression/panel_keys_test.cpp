/*
 * Opens a panel in the running game scene, sends it one key or pad press, and checks what the game
 * did with it. Open enters the scene, looks up the controls again and brings the wanted panel up;
 * Send delivers the press and runs the frames it needs; Expect then reads the cards, panels, time
 * scale, wallet and menu count. The table test walks many panel and press pairs through one
 * fixture, so it resets the recorded values before each pair. The last test lays the pause over
 * the cards to see which of the two gets the key.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "MainGameFixture.h"
#include "core/services/Wallet.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Button.h"
#include "progression/ui/UIMainControl.h"
#include "run/results/RespawnControl.h"
#include "run/results/VictoryPopupControl.h"
#include "skills/offer/BtnSelectSkill.h"
#include "skills/offer/SelectSkillControler.h"

namespace progression_test {
namespace {

// The run's panels reached and answered from the keyboard and the pad, as a player would.
class PanelKeysTest : public MainGameRunTest {
protected:
    enum class Panel { Cards, Pause, Revive, Lose };
    // The three card outcomes stay adjacent and in card order, because Expect subtracts FirstCard
    // to get the expected card index: ThirdCard gives 2.
    enum class Outcome { FirstCard, SecondCard, ThirdCard, Stays, Resumes, Revives, GivesUp, Collects };
    // One input, from the keyboard or the pad. A set pad button wins over key, so the pad rows
    // carry KeyCode::None; name only labels failures.
    struct Press {
        const char* name;
        rs::KeyCode key = rs::KeyCode::None;
        std::optional<rs::GamepadButton> pad;
    };

    // Replaces the menu builder with a counter, so a return to the menu shows up as menuLoads.
    void SetUp() override {
        MainGameRunTest::SetUp();
        buildMenu = [this] { ++menuLoads; };
    }
    // A pad button is held down for one frame and let go before the next, so a pad press takes two
    // frames where a key tap takes one.
    void Send(const Press& press) {
        if (press.pad) {
            script.SetGamepadButton(*press.pad, true);
            Frames(1);
            script.SetGamepadButton(*press.pad, false);
        } else {
            script.TapKey(press.key);
        }
        Frames(1);
    }
    // The lookups come after EnterMainGame because they must find the objects of the scene just
    // entered. A failed ASSERT leaves only this helper, so a caller that goes on to use the
    // pointers has to ask HasFatalFailure.
    void Open(Panel panel) {
        EnterMainGame();
        offer = SelectSkillControler::_instance.get();
        results = rs::FindObjectOfType<VictoryPopupControl>();
        revive = rs::FindObjectOfType<RespawnControl>(true);
        ASSERT_NE(offer, nullptr);
        ASSERT_NE(results, nullptr);
        ASSERT_NE(revive, nullptr);
        switch (panel) {
            case Panel::Cards:
                OpenCards();
                break;
            case Panel::Pause:
                run->PauseReady = true;  // the run is under way
                script.TapKey(rs::KeyCode::Escape);
                Frames(2);
                ASSERT_TRUE(PauseShown());
                break;
            case Panel::Revive:
                // With one item revive left the loss stops at the revive panel; with none, as in
                // the next case, it goes straight to the lose panel.
                Lose(1);
                ASSERT_TRUE(revive->gameObject()->activeSelf());
                break;
            case Panel::Lose:
                Lose(0);
                ASSERT_TRUE(results->LosePanel->gameObject()->activeSelf());
                break;
        }
        Frames(1);
    }
    // Grants one level-up and waits for its cards, then notes each offered skill's level as the
    // base line for PickedCard. The entries are appended, so levelsBefore has to be empty on
    // entry.
    void OpenCards() {
        run->LevelAvariable = 1;
        // Gives up after 120 frames, so an offer that does not come fails the asserts below
        // instead of hanging the test.
        for (int frame = 0; frame < 120 && Cards().empty(); ++frame) {
            Frames(1);
        }
        ASSERT_TRUE(offer->PopupShown());
        ASSERT_EQ(Cards().size(), 3u);
        for (const BtnSelectSkill* card : Cards()) {
            levelsBefore.push_back(offer->GetGameSkillByID(card->BtnID)->SkillLevel);
        }
    }
    // The tank destroyed with this many item revives and no video to offer.
    void Lose(float revives) {
        run->Item_REVIAL1 = revives;
        run->IsLastHp = false;
        Seconds(1);
        // The second of play comes first and no frame runs between this line and the hit, so no
        // update can restore the immunity in between. The damage is 100000 above the hit points
        // the tank has left.
        tank->immunityCounter = -1;
        tank->ApplyDamage(tank->hitPoint + 100000);
    }
    // Lists the active cards in child order, which is what makes an index here mean first, second
    // or third. activeSelf reads the card's own flag, so cards can still be listed after the popup
    // has closed, and PickedCard needs that.
    std::vector<BtnSelectSkill*> Cards() const {
        std::vector<BtnSelectSkill*> cards;
        for (rs::Transform* child : offer->BtnGroupObj->children()) {
            if (auto* card = child->gameObject()->GetComponent<BtnSelectSkill>();
                card && child->gameObject()->activeSelf()) {
                cards.push_back(card);
            }
        }
        return cards;
    }
    // Which card gained its level, -1 for none.
    int PickedCard() const {
        // Compares each skill's level with the one OpenCards noted at the same index. Levels 0, 2,
        // 1 becoming 0, 3, 1 give 1. The list of cards must therefore be the same, in the same
        // order, as when the popup opened.
        int picked = -1;
        const std::vector<BtnSelectSkill*> cards = Cards();
        for (size_t i = 0; i < cards.size(); ++i) {
            const int level = offer->GetGameSkillByID(cards[i]->BtnID)->SkillLevel;
            if (level == levelsBefore[i] + 1) {
                // A second raised level turns the answer into -2, which matches no expected
                // outcome, so a press that picks two cards fails.
                picked = picked == -1 ? static_cast<int>(i) : -2;
            }
        }
        return picked;
    }
    void Expect(Outcome outcome, const char* name) {
        switch (outcome) {
            case Outcome::FirstCard:
            case Outcome::SecondCard:
            case Outcome::ThirdCard:
                EXPECT_EQ(PickedCard(), static_cast<int>(outcome) - static_cast<int>(Outcome::FirstCard))
                    << name;
                EXPECT_FALSE(offer->PopupShown()) << name;
                EXPECT_EQ(rs::Time::timeScale(), 1) << name;
                break;
            // Time must still be at 0, since the cards hold the game until one of them is taken.
            case Outcome::Stays:
                EXPECT_EQ(PickedCard(), -1) << name << ": a level-up is not skipped";
                EXPECT_TRUE(offer->PopupShown()) << name;
                EXPECT_FALSE(PauseShown()) << name << ": the popup on top took the key";
                EXPECT_EQ(rs::Time::timeScale(), 0) << name;
                break;
            case Outcome::Resumes:
                EXPECT_FALSE(PauseShown()) << name;
                EXPECT_TRUE(Corvex::GameControl::IsGamePlaying()) << name;
                EXPECT_EQ(rs::Time::timeScale(), 1) << name;
                break;
            case Outcome::Revives:
                EXPECT_FALSE(revive->gameObject()->activeSelf()) << name;
                EXPECT_FALSE(results->LosePanel->gameObject()->activeSelf()) << name;
                EXPECT_EQ(run->Item_REVIAL1, 0) << name << ": the item revive was spent";
                EXPECT_GT(tank->hitPoint, 0) << name;
                EXPECT_EQ(rs::Time::timeScale(), 1) << name;
                break;
            // Refusing the revive does not leave the run at once: the lose panel follows and has
            // to be answered in its turn.
            case Outcome::GivesUp:
                EXPECT_FALSE(revive->gameObject()->activeSelf()) << name;
                EXPECT_TRUE(results->LosePanel->gameObject()->activeSelf()) << name;
                break;
            case Outcome::Collects:
                // Checked as a gain over coinsBefore, because the wallet carries its coins from
                // one row to the next.
                EXPECT_EQ(Wallet::GetCurrency("coins"), coinsBefore + VictoryPopupControl::kEarlyLossCoins)
                    << name;
                EXPECT_EQ(menuLoads, 1) << name << ": the run went back to the menu";
                break;
        }
    }

    // These three belong to the scene and are only borrowed; each Open points them at the current
    // run's objects.
    SelectSkillControler* offer = nullptr;
    VictoryPopupControl* results = nullptr;
    RespawnControl* revive = nullptr;
    // Skill levels at the moment the cards appeared, one for each card and in the order of
    // Cards().
    std::vector<int> levelsBefore;
    int coinsBefore = 0;
    int menuLoads = 0;
};

// Number keys choose a card by its place, while Space, Return and pad A take the first. Escape and
// pad B answer every panel here but the cards: they resume from the pause, turn down the revive
// and collect on the lose panel.
TEST_F(PanelKeysTest, EachKeyAnswersThePanelOnTop) {
    const Press one{"1", rs::KeyCode::Alpha1, std::nullopt};
    const Press two{"2", rs::KeyCode::Alpha2, std::nullopt};
    const Press three{"3", rs::KeyCode::Alpha3, std::nullopt};
    const Press space{"Space", rs::KeyCode::Space, std::nullopt};
    const Press ret{"Return", rs::KeyCode::Return, std::nullopt};
    const Press escape{"Escape", rs::KeyCode::Escape, std::nullopt};
    const Press padA{"pad A", rs::KeyCode::None, rs::GamepadButton::South};
    const Press padB{"pad B", rs::KeyCode::None, rs::GamepadButton::East};
    struct Row {
        Panel panel;
        Press press;
        Outcome outcome;
    };
    const Row rows[] = {
        {Panel::Cards, one, Outcome::FirstCard},   {Panel::Cards, two, Outcome::SecondCard},
        {Panel::Cards, three, Outcome::ThirdCard}, {Panel::Cards, space, Outcome::FirstCard},
        {Panel::Cards, padA, Outcome::FirstCard},  {Panel::Cards, ret, Outcome::FirstCard},
        {Panel::Cards, escape, Outcome::Stays},    {Panel::Cards, padB, Outcome::Stays},
        {Panel::Pause, ret, Outcome::Resumes},     {Panel::Pause, space, Outcome::Resumes},
        {Panel::Pause, padA, Outcome::Resumes},    {Panel::Pause, escape, Outcome::Resumes},
        {Panel::Pause, padB, Outcome::Resumes},    {Panel::Revive, ret, Outcome::Revives},
        {Panel::Revive, padA, Outcome::Revives},   {Panel::Revive, escape, Outcome::GivesUp},
        {Panel::Revive, padB, Outcome::GivesUp},   {Panel::Lose, ret, Outcome::Collects},
        {Panel::Lose, padA, Outcome::Collects},    {Panel::Lose, escape, Outcome::Collects},
    };
    for (const Row& row : rows) {
        // Reset before Open, because OpenCards appends to the levels and the coins must be read
        // before the run can pay any out.
        levelsBefore.clear();
        coinsBefore = Wallet::GetCurrency("coins");
        menuLoads = 0;
        Open(row.panel);
        // An ASSERT that fails inside Open does not end this test by itself; without this check
        // Send and Expect would go on with a panel that is not up.
        if (HasFatalFailure()) {
            return;
        }
        Send(row.press);
        Expect(row.outcome, row.press.name);
        // Rows such as Stays end with time at 0, and the next run has to start with time moving.
        rs::Time::SetTimeScale(1);
    }
}

TEST_F(PanelKeysTest, TheCardsTakeNoNumberKeyUnderThePause) {
    Open(Panel::Cards);
    // Called directly, because Escape does not bring up the pause while the cards are shown, as
    // the Stays rows check.
    Corvex_UI::UIMainControl::PauseGame();
    Frames(2);
    ASSERT_TRUE(PauseShown());
    Send({"2", rs::KeyCode::Alpha2, std::nullopt});
    EXPECT_EQ(PickedCard(), -1) << "the pause over the popup is on top";
    Send({"Escape", rs::KeyCode::Escape, std::nullopt});
    EXPECT_FALSE(PauseShown()) << "Escape closes the topmost panel, the pause";
    EXPECT_TRUE(offer->PopupShown()) << "and leaves the popup under it";
    // The same key that did nothing under the pause now takes the second card, index 1, so it was
    // the pause that held it back.
    Send({"2", rs::KeyCode::Alpha2, std::nullopt});
    EXPECT_EQ(PickedCard(), 1);
}

}  // namespace
}  // namespace progression_test
