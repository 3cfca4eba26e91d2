#pragma once

// Localisation terms of the item screens.
struct KeyTxt {
    static constexpr const char* Txt_Max = "Txt_Max";
    static constexpr const char* Txt_Equip = "Txt_Equip";
    static constexpr const char* Txt_Current = "Txt_Current";
    static constexpr const char* Txt_Unquip = "Txt_Unquip";
    static constexpr const char* Txt_Change = "Txt_Change";
    static constexpr const char* Txt_Level = "Txt_Level";
    static constexpr const char* Txt_CONTINUE = "Txt_CONTINUE";
    static constexpr const char* Txt_NOMAL = "Txt_NOMAL";
    static constexpr const char* Txt_GOOD = "Txt_GOOD";
    static constexpr const char* Txt_EPIC = "Txt_EPIC";
    static constexpr const char* Txt_LEGENDARY = "Txt_LEGENDARY";
    static constexpr const char* Txt_MYTHIC = "Txt_MYTHIC";
    static constexpr const char* Txt_DIVINE = "Txt_DIVINE";
};
