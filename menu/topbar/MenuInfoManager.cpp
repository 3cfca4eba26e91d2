/*
 * Keeps the top bar in step with the wallet and the stored profile. Refreshes arrive through the
 * EventChangeTopInfo event or the TopBarRefreshHook slot and end in IntitInfo, which converts
 * pending random resources, redraws the balances and saves them into the profile. The level path
 * is separate: caculatorLevelByExp has PayLevelUps store and reward new levels, then draws the
 * result. _userData is only a cached copy, so methods reload it before they use it, as other code
 * also writes the profile.
 */
#include "menu/topbar/MenuInfoManager.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/framework/hooks/HookSlot.h"
#include "core/services/CurrencyTags.h"
#include "core/services/MyEventManager.h"
#include "core/services/MyUserData.h"
#include "core/services/Wallet.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(MenuInfoManager);

namespace {

// The resources drawn at random and shown on the bar are the EtagResource values 0 to 5.
constexpr int kResourceCount = 6;

struct Abbreviation {
    double threshold;
    const char* suffix;
};
// Ordered from largest to smallest, because ShortNumber takes the first threshold the number
// reaches. With "K" first, a million would come out in thousands.
constexpr std::array<Abbreviation, 4> kAbbrevations = {{{1e12, "T"}, {1e9, "B"}, {1e6, "M"}, {1e3, "K"}}};

// Whole numbers print without decimals; the bound keeps the cast within the range of long long.
// Others lose the trailing zeros of std::to_string: 12.5 becomes "12.500000", then "12.5".
std::string WholeText(double number) {
    if (number == std::floor(number) && std::fabs(number) < 9.2e18) {
        return std::to_string(static_cast<long long>(number));
    }
    std::string text = std::to_string(number);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

}  // namespace

void MenuInfoManager::Awake() {
    rs::Time::SetTimeScale(1);
    _userData = MyUserData::LoadUserData();
    _instance = this;
    // Item upgrades and resets pay through the wallet; the bar follows them.
    Corvex::HookSlot<TopBarRefreshHook>::Install(this);
}

void MenuInfoManager::OnDestroy() {
    Corvex::HookSlot<TopBarRefreshHook>::Uninstall(this);
    // A newer bar may already have taken the slot, and it must not be cleared then.
    if (_instance.get() == this) {
        _instance = nullptr;
    }
}

void MenuInfoManager::OnEnable() {
    MyEventManager::EventChangeTopInfo.Add(this, &MenuInfoManager::ChangTopInfo);
}

void MenuInfoManager::OnDisable() {
    MyEventManager::EventChangeTopInfo.Remove(this, &MenuInfoManager::ChangTopInfo);
}

// The level is worked out twice, here and again in CharacterInfoInit. The second pass pays
// nothing, because the first has already stored the new level.
void MenuInfoManager::Start() {
    caculatorLevelByExp();
    IntitInfo();
    CharacterInfoInit();
}

// Takes off one level's threshold at a time. With 1500 experience, level 1 costs 500 and level 2
// costs 850, which leaves 150, less than the 1200 of level 3, so the result is level 3 with 150
// into it. Exactly 500 gives level 2 with 0.
MenuInfoManager::AccountLevel MenuInfoManager::LevelOf(int experience) {
    AccountLevel reached{1, experience};
    while (reached.intoLevel >= GetExperienceThreshold(reached.level)) {
        reached.intoLevel -= GetExperienceThreshold(reached.level);
        ++reached.level;
    }
    return reached;
}

// The stored level records what has been paid, so a repeated call grants nothing. A profile at
// level 1 whose experience reaches level 3 gets two tokens and a task count of 2. A stored level
// above the reached one is left as it is.
MenuInfoManager::AccountLevel MenuInfoManager::PayLevelUps() {
    UserData profile = MyUserData::LoadUserData();
    const AccountLevel reached = LevelOf(profile.PlayerExp);
    if (reached.level > profile.PlayerLevel) {
        const int gained = reached.level - profile.PlayerLevel;
        profile.PlayerLevel = reached.level;
        profile.UpgradeSkillTreeNum += gained;
        MyUserData::SaveUsetData(profile);
        // Saved first, so the task counter is raised on the profile that holds the new level.
        MyUserData::AddTaskExp(ETaskType::LevelUp, gained);
    }
    return reached;
}

void MenuInfoManager::caculatorLevelByExp() {
    const AccountLevel reached = PayLevelUps();
    // PayLevelUps changes its own copy of the profile, so the cached one is read again before it
    // is shown.
    _userData = MyUserData::LoadUserData();
    if (ExpBarFill) {
        // The casts avoid an integer division, which would give 0 here, since intoLevel is below
        // the threshold. The divisor is at least 500, as levels start at 1.
        ExpBarFill->fillAmount =
            static_cast<float>(reached.intoLevel) / static_cast<float>(GetExperienceThreshold(reached.level));
    }
    if (levelTxt) {
        levelTxt->text = "Lv: " + std::to_string(reached.level);
    }
    if (ProboostlevelTxt) {
        // Shows the stored level, which can be higher than the one the experience gives.
        ProboostlevelTxt->text = "Lv: " + std::to_string(_userData.PlayerLevel);
    }
}

void MenuInfoManager::CharacterInfoInit() {
    _userData = MyUserData::LoadUserData();
    if (UserName) {
        UserName->text = _userData.PlayerName;
    }
    caculatorLevelByExp();
}

void MenuInfoManager::SpendRandomResources() {
    const std::string pending = CurrencyId(ETagMoney::resrandom);
    const int units = Wallet::GetCurrency(pending);
    if (units <= 0) {
        return;
    }
    // Each pending unit is drawn on its own, so 10 units may spread over several resources. The
    // draws are gathered first, which leaves one wallet call per resource however many units there
    // are.
    std::array<int, kResourceCount> drawn{};
    for (int i = 0; i < units; ++i) {
        ++drawn[static_cast<size_t>(rs::Random::Range(0, kResourceCount))];
    }
    Wallet::SetCurrency(pending, 0);
    for (int resource = 0; resource < kResourceCount; ++resource) {
        Wallet::AddCurrency(CurrencyId(static_cast<EtagResource>(resource)),
                            drawn[static_cast<size_t>(resource)]);
    }
}

void MenuInfoManager::ShowBalances() const {
    if (CoinText) {
        CoinText->text = ShortNumber(Wallet::GetCurrency(CurrencyId(ETagMoney::coins)));
    }
    if (GemText) {
        GemText->text = ShortNumber(Wallet::GetCurrency(CurrencyId(ETagMoney::gems)));
    }
    for (size_t resource = 0; resource < NumResource.size() && resource < kResourceCount; ++resource) {
        if (NumResource[resource]) {
            NumResource[resource]->text =
                std::to_string(Wallet::GetCurrency(CurrencyId(static_cast<EtagResource>(resource))));
        }
    }
}

// Pending resources are converted first so that the bar and the profile get the final balances.
// The profile is reloaded just before the mirror and the save; saving the older cached copy would
// undo changes made elsewhere in the meantime.
void MenuInfoManager::IntitInfo() {
    SpendRandomResources();
    ShowBalances();
    _userData = MyUserData::LoadUserData();
    Wallet::Default().MirrorInto(_userData);
    MyUserData::SaveUsetData(_userData);
}

std::string MenuInfoManager::ShortNumber(double number) {
    const double magnitude = std::fabs(number);
    for (const Abbreviation& step : kAbbrevations) {
        if (magnitude < step.threshold) {
            continue;
        }
        const std::string sign = number < 0 ? "-" : "";
        const std::string digits = std::to_string(static_cast<long long>(std::floor(magnitude)));
        const std::string whole =
            std::to_string(static_cast<long long>(std::floor(magnitude / step.threshold)));
        // Only the "T" step gets here, because in the smaller steps the next threshold caps the
        // whole part at 999. 1234e12 gives "1234T".
        if (whole.size() >= 4) {
            return sign + whole + step.suffix;
        }
        // The decimals are the digits that follow the whole part in the full number, two of them,
        // or one after a three-digit whole part. 12345 has the whole part "12" and the next digits
        // "34", giving "12,34K"; -1500 gives "-1,50K".
        const size_t next = whole.size() == 3 ? 1 : 2;
        return sign + whole + "," + digits.substr(whole.size(), next) + step.suffix;
    }
    return WholeText(number);
}
