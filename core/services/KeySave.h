/*
 * Keeps the text of the save entries' names in one place as compile-time constants, with no state
 * or logic of its own. Each string is the identity of stored data: if one is changed, data already
 * written under the old text is no longer found under the new one, while renaming only the member
 * leaves stored data reachable.
 */
#pragma once

// Names of the save-file store's entries.
struct KeySave {
    static constexpr const char* UserData = "UserData";
    static constexpr const char* ZezaGift = "ZezaGift";
    static constexpr const char* ZezaGiftReset = "ZezaGiftReset";
    static constexpr const char* ZezaTime = "ZezaTime";
    static constexpr const char* FirstZeza = "FirstZeza";
    static constexpr const char* ListPices = "ListPices";
    static constexpr const char* KeySlot = "KeySlot";
    static constexpr const char* CompleteQueen = "CompleteQueen";
    static constexpr const char* QueenDateTime = "QueenDateTime";
    static constexpr const char* QueenReward = "QueenReward";
    static constexpr const char* IsQueenShow = "IsQueenShow";
    static constexpr const char* FirstGift = "FirstGift";
    static constexpr const char* TutUi = "TutUi";
    static constexpr const char* TutItem = "TutItem";
    static constexpr const char* DailyDateTime = "DailyDateTime";
    static constexpr const char* VipDateTime = "VipDateTime";
    static constexpr const char* CoinDateTime = "CoinDateTime";
    // Whether this entry exists matters as well as what it holds: GetItemValue declares its
    // owned-item operations to do nothing before it does.
    static constexpr const char* KeyMyListItem = "KeyMyListItem";
    static constexpr const char* KeyListDealItem = "KeyListDealItem";
    static constexpr const char* KeyVipChestNum = "KeyVipChestNum";
    static constexpr const char* KeyEternerChest = "KeyEternerChest";
    static constexpr const char* KeyIceBlastChest = "KeyIceBlastChest";
    static constexpr const char* KeyPopupIap = "KeyPopupIap";
    static constexpr const char* KeyVolume = "KeyVolume";
    static constexpr const char* FirstLangSelect = "FirstLangSelect";
    static constexpr const char* DayCount = "DayCount";
    static constexpr const char* Playdate = "Playdate";
    static constexpr const char* ArenaDuelList = "ArenaDuelList";
    static constexpr const char* DateSaveDuelList = "DateSaveDuelList";
    static constexpr const char* DuelListUse = "DuelListUse";
};
