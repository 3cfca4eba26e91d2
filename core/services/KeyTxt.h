#pragma once

// Localisation terms of the item screens. Each term is declared once, in the list below, so every
// member has its entry in AllTerms.
#define RS_KEY_TXT_TERMS(TERM)           \
    TERM(Txt_Max, "Txt_Max")             \
    TERM(Txt_Equip, "Txt_Equip")         \
    TERM(Txt_Current, "Txt_Current")     \
    TERM(Txt_Unquip, "Txt_Unquip")       \
    TERM(Txt_Change, "Txt_Change")       \
    TERM(Txt_Level, "Txt_Level")         \
    TERM(Txt_CONTINUE, "Txt_CONTINUE")   \
    TERM(Txt_NOMAL, "Txt_NOMAL")         \
    TERM(Txt_GOOD, "Txt_GOOD")           \
    TERM(Txt_EPIC, "Txt_EPIC")           \
    TERM(Txt_LEGENDARY, "Txt_LEGENDARY") \
    TERM(Txt_MYTHIC, "Txt_MYTHIC")       \
    TERM(Txt_DIVINE, "Txt_DIVINE")

struct KeyTxt {
#define RS_KEY_TXT_MEMBER(member, term) static constexpr const char* member = term;
    RS_KEY_TXT_TERMS(RS_KEY_TXT_MEMBER)
#undef RS_KEY_TXT_MEMBER

    // Every term above, in the order declared.
#define RS_KEY_TXT_ENTRY(member, term) term,
    static constexpr const char* AllTerms[] = {RS_KEY_TXT_TERMS(RS_KEY_TXT_ENTRY)};
#undef RS_KEY_TXT_ENTRY
};
