#pragma once

#include <string>
#include <vector>

#include "core/services/UserData.h"
#include "items/equip/TopBarRefreshHook.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

// The menu's top bar: balances, name and the account level derived from the profile's total
// experience. IntitInfo is the refresh after every wallet change in the menu: pending random
// resources become real ones, the bar is redrawn and the fourteen balances are copied into the
// profile.
class MenuInfoManager : public rs::Component, public TopBarRefreshHook {
    RS_COMPONENT(MenuInfoManager, rs::Component)
public:
    static inline rs::Ref<MenuInfoManager> _instance;

    rs::Ref<rs::UiImage> ExpBarFill;
    rs::Ref<rs::Text> UserName;
    rs::Ref<rs::Text> levelTxt;
    rs::Ref<rs::Text> ProboostlevelTxt;
    rs::Ref<rs::Text> CoinText;
    rs::Ref<rs::Text> GemText;
    std::vector<rs::Ref<rs::Text>> NumResource;  // in EtagResource order
    RS_FIELDS(RS_F(ExpBarFill), RS_F(UserName), RS_F(levelTxt), RS_F(ProboostlevelTxt), RS_F(CoinText),
              RS_F(GemText), RS_F(NumResource))

    // The account level reached with total experience and the experience into it.
    struct AccountLevel {
        int level = 1;
        int intoLevel = 0;
    };

    void IntitInfo() override;
    void CharacterInfoInit();
    void caculatorLevelByExp();
    void ChangTopInfo() { IntitInfo(); }
    void PurchaseDone(const std::string& /*productId*/) { IntitInfo(); }
    void testCoin1() {}

    static int GetExperienceThreshold(int level) { return 350 * level + 150; }
    static AccountLevel LevelOf(int experience);
    // The level the profile's experience reached; a level above the stored one is kept with a
    // skill-tree token and a level-up task count per level gained (the settings' info popup too).
    static AccountLevel PayLevelUps();
    // 1234 gives "1,23K", 123456 "123,4K": digits are cut, never rounded; below 1000 the number.
    static std::string ShortNumber(double number);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void SpendRandomResources();
    void ShowBalances() const;

    UserData _userData;
};
