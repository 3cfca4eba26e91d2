#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"

namespace rs {

// The localisation terms: every .csv file in <data dir>/localisation/, merged. Each file is UTF-8
// with a header row "Key,English [en],Vietnamese [vi],..." (a language name, optionally its code
// in brackets) and one row per term. Files are read in name order; a term or language met again
// adds to or replaces what earlier files gave. The current language is remembered across launches.
//
//   rs::Localization::Get("Txt_NotRes");
//   rs::Localization::Get("DailyDay", {{"DayNum", "3"}});   // "Day {[DayNum]}" -> "Day 3"
class Localization {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    // Raised after the current language changes.
    static inline Event<> LanguageChanged;

    // Reads the terms again from the data directory (they are read on first use otherwise).
    static void Reload();
    // The same without looking up the remembered language, so no save file is opened (the data check).
    static void ReloadTerms();

    static const std::vector<std::string>& Languages();
    static std::string LanguageCode(std::string_view language);
    static const std::string& CurrentLanguage();
    static std::string CurrentLanguageCode();
    // False (and nothing changes) for a language the terms do not have.
    static bool SetLanguage(std::string_view name);
    // "vi", "vi-VN" or "vi_VN" all pick the language whose code is "vi".
    static bool SetLanguageByCode(std::string_view code);

    static bool HasTerm(std::string_view term);
    static size_t TermCount();
    // The term's text in the language of that code ("en"); empty when it has none.
    static std::string TextIn(std::string_view term, std::string_view code);
    // The term's text in the current language, else in the first language; the term itself
    // (logged once) when it has neither.
    static std::string Get(std::string_view term);
    static std::string Get(std::string_view term, const Parameters& parameters);
    // Replaces each {[Name]} whose name is given; others stay as written.
    static std::string ApplyParameters(std::string_view text, const Parameters& parameters);
};

}  // namespace rs
