/*
 * Checks the menu's top bar and the small services around it: levels, balances, number texts,
 * pictures, messages and reward effects. Scene tests store the profile and the wallet first and
 * then open the menu, because levels, pending resources and the profile's copy of the wallet are
 * settled at that point. Later changes to a balance are announced with an event. The two number
 * formatters are plain functions and are tested without a scene.
 */
#include "core/framework/hooks/HookSlot.h"
#include "core/services/MyEventManager.h"
#include "core/services/Wallet.h"
#include "menu/MenuSceneFixture.h"
#include "menu/chapters/ChapterTable.h"
#include "menu/topbar/CollectGemFx.h"
#include "menu/topbar/IntToString.h"
#include "menu/topbar/MySpriteHub.h"
#include "menu/topbar/PopUpMessageMaanager.h"
#include "menu/topbar/QueenMessage.h"
#include "menu/topbar/TogleMessageControl.h"
#include "platform/data/JsonRecord.h"
#include "platform/data/Localization.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UiParticles.h"
#include "run/request/MenuServices.h"

namespace menu_test {
namespace {

using TopBarTest = MenuSceneTest;

const std::vector<std::string> kBalances = {
    "gems",      "coins",          "energy",    "resgun",   "rescore", "resgear",  "resshield",
    "resenergy", "resaccelerator", "resrandom", "keynomal", "keyvip",  "queenkey", "lockslot"};

TEST_F(TopBarTest, TheAccountLevelAndItsBarFollowTotalExperience) {
    struct Case {
        int experience;
        const char* level;
        float fill;
    };
    // Level 2 starts at 500 experience and level 3 a further 850 later, at 1350. The bar counts
    // within the level: 1349 is 849 of 850, and the next point empties it.
    const Case cases[] = {
        {499, "Lv: 1", 499.0f / 500}, {500, "Lv: 2", 0}, {1349, "Lv: 2", 849.0f / 850}, {1350, "Lv: 3", 0}};
    for (const Case& c : cases) {
        ReturningProfile([&](UserData& profile) {
            profile.PlayerExp = c.experience;
            // The stored level stays at 1 in every case, so the label can only be right if it is
            // worked out from the experience.
            profile.PlayerLevel = 1;
        });
        OpenMenu();
        EXPECT_EQ(topBar->levelTxt->text, c.level) << c.experience;
        EXPECT_NEAR(topBar->ExpBarFill->fillAmount, c.fill, 1e-4f) << c.experience;
    }
}

// Going from level 1 to level 5 gains four levels. That adds four tokens to the two already held,
// making 6, and four points to the level task.
TEST_F(TopBarTest, LevelsGainedPayTokensAndTaskCountsOnce) {
    ReturningProfile([](UserData& profile) {
        profile.PlayerExp = 4100;
        profile.PlayerLevel = 1;
        profile.UpgradeSkillTreeNum = 2;
    });
    OpenMenu();
    UserData profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.PlayerLevel, 5);
    EXPECT_EQ(profile.UpgradeSkillTreeNum, 6);
    EXPECT_EQ(TaskExp(ETaskType::LevelUp), 4);
    EXPECT_EQ(topBar->levelTxt->text, "Lv: 5");

    // On the second opening the stored level is already 5, so there is no gain left to pay for.
    OpenMenu();
    profile = MyUserData::LoadUserData();
    EXPECT_EQ(profile.PlayerLevel, 5);
    EXPECT_EQ(profile.UpgradeSkillTreeNum, 6);
    EXPECT_EQ(TaskExp(ETaskType::LevelUp), 4);
}

TEST_F(TopBarTest, AHigherStoredLevelStaysWhileTheBarShowsTheComputedOne) {
    ReturningProfile([](UserData& profile) {
        // 600 experience lies between 500 and 1349 and so means level 2. The stored 9 is neither
        // lowered nor shown on the main label; it appears on the other one.
        profile.PlayerExp = 600;
        profile.PlayerLevel = 9;
    });
    OpenMenu();
    EXPECT_EQ(topBar->levelTxt->text, "Lv: 2");
    EXPECT_EQ(topBar->ProboostlevelTxt->text, "Lv: 9");
    EXPECT_EQ(MyUserData::LoadUserData().PlayerLevel, 9);
}

TEST_F(TopBarTest, PendingRandomResourcesBecomeRealOnesAndTheProfileCopiesTheWallet) {
    ReturningProfile();
    Wallet::SetCurrency("resrandom", 7);
    Wallet::SetCurrency("coins", 1234);
    Wallet::SetCurrency("keyvip", 3);
    OpenMenu();
    // Only the sum is checked, since the way the seven units are spread over the six kinds is left
    // open.
    int resources = 0;
    for (const char* id : {"resgun", "rescore", "resgear", "resshield", "resenergy", "resaccelerator"}) {
        resources += Wallet::GetCurrency(id);
    }
    EXPECT_EQ(resources, 7);
    EXPECT_EQ(Wallet::GetCurrency("resrandom"), 0);
    UserData profile = MyUserData::LoadUserData();
    // Mirrors the wallet into a copy of the saved profile. If the profile was already up to date
    // this changes nothing, and both give the same JSON, so one comparison covers all the
    // balances.
    UserData mirrored = profile;
    Wallet::Default().MirrorInto(mirrored);
    EXPECT_EQ(rs::JsonRecord::ToJson(profile), rs::JsonRecord::ToJson(mirrored)) << "the fourteen copies";
    EXPECT_EQ(profile.coins, 1234);
    EXPECT_EQ(profile.resrandom, 0);
    EXPECT_EQ(topBar->CoinText->text, "1,23K");
    int shown = 0;
    for (const rs::Ref<rs::Text>& text : topBar->NumResource) {
        // The labels must hold plain numbers here, as std::stoi throws on a text that does not
        // start with one.
        shown += std::stoi(text->text);
    }
    EXPECT_EQ(shown, 7);
}

TEST_F(TopBarTest, TheShopsRefreshEventRedrawsTheBalances) {
    ReturningProfile();
    OpenMenu();
    Wallet::SetCurrency("gems", 15500);
    // The event both redraws the label and saves the new balance to the profile.
    MyEventManager::OnChangeTopInfo();
    EXPECT_EQ(topBar->GemText->text, "15,50K");
    EXPECT_EQ(MyUserData::LoadUserData().gems, 15500);
}

// Digits are cut, not rounded: 123456 gives 123,4K where rounding would give 123,5K. There are two
// digits after the comma while the leading part is below 100 and one from there on, and numbers
// below 1000 are left as they are.
TEST(ShortNumber, CutsDigitsAfterTheLeadingOnesWithAComma) {
    const std::pair<double, const char*> cases[] = {
        {950, "950"},       {999, "999"},       {1000, "1,00K"},    {1234, "1,23K"},
        {12345, "12,34K"},  {15500, "15,50K"},  {123456, "123,4K"}, {250000, "250,0K"},
        {1000000, "1,00M"}, {3200000, "3,20M"}, {2.5e9, "2,50B"},   {4e12, "4,00T"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(MenuInfoManager::ShortNumber(number), text) << number;
    }
}

TEST(ConvertIntToString, PadsToItsWidthOrGivesNothingForAnotherWidth) {
    struct Case {
        int value;
        int width;
        const char* text;
    };
    // Widths 1, 3 and 5 give a padded text. Width 2 is not supported and gives an empty text, not
    // 05.
    const Case cases[] = {{7, 3, "007"},       {123, 3, "123"}, {42, 5, "00042"}, {5, 2, ""},
                          {12345, 5, "12345"}, {7, 1, "7"},     {0, 5, "00000"}};
    for (const Case& c : cases) {
        EXPECT_EQ(IntToString::ConvertIntToString(c.value, c.width), c.text) << c.value << "/" << c.width;
    }
}

TEST_F(TopBarTest, TheSpriteHubNamesEachCurrencyAndResourcePicture) {
    ReturningProfile();
    OpenMenu();
    const MySpriteHub* hub = MySpriteHub::_instant.get();
    ASSERT_NE(hub, nullptr);
    // Some ids share a picture: lockslot uses that of queenkey, while energy and resrandom get
    // resgun.
    const std::pair<ETagMoney, const char*> money[] = {
        {ETagMoney::coins, "coins"},   {ETagMoney::gems, "gems"},         {ETagMoney::keynomal, "keynomal"},
        {ETagMoney::keyvip, "keyvip"}, {ETagMoney::queenkey, "queenkey"}, {ETagMoney::lockslot, "queenkey"},
        {ETagMoney::energy, "resgun"}, {ETagMoney::resrandom, "resgun"}};
    for (const auto& [id, sprite] : money) {
        EXPECT_EQ(hub->GetMoneySpriteByEnum(id), rs::SpriteAtlas::Find(sprite)) << sprite;
        // Needed beside the comparison above, which would also pass if both lookups found nothing.
        EXPECT_NE(hub->GetMoneySpriteByEnum(id), nullptr) << sprite;
    }
    const std::pair<EtagResource, const char*> resources[] = {
        {EtagResource::resgun, "resgun"},        {EtagResource::rescore, "rescore"},
        {EtagResource::resgear, "resgear"},      {EtagResource::resshield, "resshield"},
        {EtagResource::resenergy, "resenergy"},  {EtagResource::resaccelerator, "resaccelerator"},
        {static_cast<EtagResource>(9), "resgun"}};
    // The last entry is a value outside the listed resources and must fall back to resgun.
    for (const auto& [id, sprite] : resources) {
        EXPECT_EQ(hub->GetResSpriteByEnum(id), rs::SpriteAtlas::Find(sprite)) << sprite;
    }
}

TEST_F(TopBarTest, TheRunSceneReachesTheResourcePicturesToo) {
    ReturningProfile();
    // Puts the real run scene behind this name, so that the services are reached from there and
    // not from the menu.
    rs::SceneManager::Register("Main Game", realRun);
    ASSERT_TRUE(engine.LoadSceneNow("Main Game"));
    Frames(2);
    ASSERT_TRUE(Corvex::HookSlot<MenuServices>::Installed());
    EXPECT_EQ(Corvex::HookSlot<MenuServices>::Get().GetResSpriteByEnum(EtagResource::rescore),
              rs::SpriteAtlas::Find("rescore"));
    // Chapter numbers start at 1 and the table at 0, so chapter 1 is entry 0.
    EXPECT_EQ(Corvex::HookSlot<MenuServices>::Get().ChapterName(1),
              ChapterTable::Load()->ListChapterInfoData[0].ChapterName);
}

TEST_F(TopBarTest, AToastShowsItsTextAndGoesTwoSecondsLater) {
    ReturningProfile();
    OpenMenu();
    TogleMessageControl* toasts = TogleMessageControl::_instance.get();
    ASSERT_NE(toasts, nullptr);
    // Empties the sound log first, so the count of one belongs to this toast alone.
    recorder().ClearLog();
    toasts->ShowTogleMessage("Not enough coins");
    EXPECT_EQ(recorder().CountOf("MenuUi_Wrong"), 1);
    const std::vector<QueenMessage*> shown = toasts->gameObject()->GetComponentsInChildren<QueenMessage>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->IMessage->text, "Not enough coins");
    // The reference can be asked whether its object still exists, which the raw pointer cannot
    // once the toast is gone.
    const rs::Ref<QueenMessage> toast(shown[0]);
    Seconds(1.5f);
    EXPECT_TRUE(toast.alive());
    // Brings the total to 2.2 s. The toast was still there at 1.5 s, so its end lies between the
    // two, around the 2 s expected.
    Seconds(0.7f);
    EXPECT_FALSE(toast.alive());
}

TEST_F(TopBarTest, TheMessagePopupShowsATermsTranslation) {
    ReturningProfile();
    OpenMenu();
    auto* popup = rs::FindObjectOfType<PopUpMessageMaanager>();
    ASSERT_NE(popup, nullptr);
    MyEventManager::OnEventShowMessage("Txt_NotRes");
    EXPECT_TRUE(popup->PopupObject->activeSelf());
    EXPECT_EQ(popup->MessageTxt->text, rs::Localization::Get("Txt_NotRes"));
    // Rules out a missing translation: a lookup that merely handed back the term would pass the
    // check above.
    EXPECT_NE(popup->MessageTxt->text, "Txt_NotRes");
    // A text that is not a known term is shown unchanged.
    MyEventManager::OnEventShowMessage("a plain text");
    EXPECT_EQ(popup->MessageTxt->text, "a plain text");
}

TEST_F(TopBarTest, RewardEffectsStayShownAfterTheyPlay) {
    ReturningProfile();
    OpenMenu();
    CollectGemFx* effects = CollectGemFx::_instant.get();
    ASSERT_NE(effects, nullptr);
    EXPECT_FALSE(effects->GemFx->activeSelf());
    EXPECT_FALSE(effects->GoldFx->activeSelf());
    effects->ShowGemFx();
    effects->ShowKeyVipFx();
    // Long enough for the bursts to finish; the objects must stay active even so.
    Seconds(3);
    EXPECT_TRUE(effects->GemFx->activeSelf());
    EXPECT_TRUE(effects->KeyVipFx->activeSelf());
}

// Each effect throws a burst of its reward's picture that spreads, falls and fades, and plays
// again from the start on the next call.
TEST_F(TopBarTest, EachRewardEffectBurstsItsPictureAndFades) {
    ReturningProfile();
    OpenMenu();
    CollectGemFx* effects = CollectGemFx::_instant.get();
    ASSERT_NE(effects, nullptr);
    // Pointers to members let one loop drive all five effects: show is the method to call and
    // effect the object it should bring up. Both are applied to the same CollectGemFx instance.
    struct Case {
        const char* name;
        void (CollectGemFx::*show)();
        rs::Ref<rs::GameObject> CollectGemFx::*effect;
        const char* picture;
    };
    const Case cases[] = {
        {"gems", &CollectGemFx::ShowGemFx, &CollectGemFx::GemFx, "gems"},
        {"gold", &CollectGemFx::ShowGoldFx, &CollectGemFx::GoldFx, "coins"},
        {"gold key", &CollectGemFx::ShowKeyVipFx, &CollectGemFx::KeyVipFx, "keyvip"},
        {"normal key", &CollectGemFx::ShowKeyNFx, &CollectGemFx::KeyNomalFx, "keynomal"},
        {"all rewards", &CollectGemFx::ShowAllFx, &CollectGemFx::AllRewardFx, "keyvip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rs::GameObject& object = *(effects->*c.effect);
        auto* burst = object.GetComponent<rs::UiParticles>();
        ASSERT_NE(burst, nullptr);
        (effects->*c.show)();
        ASSERT_TRUE(object.activeSelf());
        EXPECT_EQ(burst->sprite, c.picture);
        // The burst is complete as soon as the call returns, before a frame has run.
        ASSERT_EQ(static_cast<int>(burst->particles().size()), burst->count);
        Frames(18);  // 0.3 s
        float farthest = 0;
        for (const rs::UiParticles::Particle& copy : burst->particles()) {
            // Keeps the distance of the copy that has flown farthest, so the check needs only one
            // of them to pass 60.
            farthest = std::max(farthest, glm::length(copy.offset));
        }
        EXPECT_GT(farthest, 60) << "the copies fly out of the icon";
        EXPECT_TRUE(burst->isPlaying());
        Seconds(1);
        EXPECT_FALSE(burst->isPlaying()) << "the copies have faded out";
        EXPECT_TRUE(object.activeSelf()) << "the effect stays shown";
        (effects->*c.show)();
        // The count must be the full one again, neither zero left over from the faded burst nor a
        // sum of both.
        EXPECT_EQ(static_cast<int>(burst->particles().size()), burst->count) << "a second call bursts again";
    }
}

}  // namespace
}  // namespace menu_test
