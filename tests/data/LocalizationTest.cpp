/*
 * Covers looking up terms, falling back, filling in parameters and switching language.
 * Localization is static state fed from the data and save directories, so the fixture redirects
 * both and reloads before each test, and does the reverse afterwards. Tests that switch language
 * rely on this to leave the next one starting in English.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/data/Localization.h"
#include "platform/runtime/Paths.h"
#include "support/DevLogLines.h"
#include "support/TestPaths.h"

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedData_ = rs::Paths::dataDir();
        savedSave_ = rs::Paths::saveDir();
        rs::Paths::SetDataDir(std::filesystem::path(rs_test::SourceDir()) / "data" / "fixtures");
        rs::Paths::SetSaveDir(saves_.path());
        // Must follow both path changes, or the terms and the remembered language would come from
        // the old directories.
        rs::Localization::Reload();
    }
    void TearDown() override {
        rs::Paths::SetDataDir(savedData_);
        rs::Paths::SetSaveDir(savedSave_);
        // Without this, later tests in the process would still see the fixture's terms.
        rs::Localization::Reload();
    }

    TempDir saves_;
    std::filesystem::path savedData_;
    std::filesystem::path savedSave_;
};

}  // namespace

TEST_F(LocalizationTest, EveryFileIsMergedIntoOneLanguageList) {
    // The order matters: the first language is the one whose text stands in for missing
    // translations.
    EXPECT_EQ(rs::Localization::Languages(),
              (std::vector<std::string>{"English", "Vietnamese", "Arabic", "Thai"}));
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "English");
    EXPECT_EQ(rs::Localization::Get("Txt_NotRes"), "Not enough resources");  // the empty cell adds nothing
    EXPECT_EQ(rs::Localization::Get("SkillName_1"), "Sword");
    EXPECT_EQ(rs::Localization::Get("Txt_Quote"), "He said \"go\"");
    EXPECT_EQ(rs::Localization::Get("Txt_Multi"), "line one\nline two");
    EXPECT_EQ(rs::Localization::LanguageCode("Vietnamese"), "vi");
}

TEST_F(LocalizationTest, MissingTermAnswersTheKeyAndIsLoggedOnce) {
    // Created before the first lookup so that the one expected line is caught.
    const rs::test::DevLogLines log;
    EXPECT_FALSE(rs::Localization::HasTerm("Txt_Nowhere"));
    EXPECT_EQ(rs::Localization::Get("Txt_Nowhere"), "Txt_Nowhere");
    EXPECT_EQ(rs::Localization::Get("Txt_Nowhere"), "Txt_Nowhere");
    EXPECT_EQ(rs::Localization::Get("Txt_Nowhere", {{"A", "x"}}), "Txt_Nowhere");
    ASSERT_TRUE(rs::Localization::SetLanguage("Thai"));
    // Asking again in another language adds no line, so the once is per term and not per language.
    EXPECT_EQ(rs::Localization::Get("Txt_Nowhere"), "Txt_Nowhere");
    EXPECT_EQ(log.Count("no text for"), 1) << "one line per missing term, however often it is asked";
    // The line names the language in use at the first miss.
    EXPECT_EQ(log.Count("localisation: no text for \"Txt_Nowhere\" in English"), 1);
}

TEST_F(LocalizationTest, AnUntranslatedTermReadsInTheFirstLanguage) {
    const rs::test::DevLogLines log;
    ASSERT_TRUE(rs::Localization::SetLanguage("Thai"));
    EXPECT_EQ(rs::Localization::Get("Txt_Quote"), "He said \"go\"") << "the term has no Thai text";
    EXPECT_EQ(rs::Localization::Get("Txt_NotRes"), "Not enough (th)") << "a translated term keeps its own";
    // Falling back to the first language is not reported as a missing term.
    EXPECT_EQ(log.Count("no text for"), 0);
}

TEST_F(LocalizationTest, NamedParametersAreSubstituted) {
    EXPECT_EQ(rs::Localization::Get("DailyDay", {{"DayNum", "3"}}), "Day 3, come back");
    EXPECT_EQ(rs::Localization::Get("Txt_Chest", {{"ChestNum", "10"}, {"Epic", "EPIC"}}), "10 more for EPIC");
    // Inserted text is not scanned again: B brings in "{[A]}" and it stays as it is. An unknown
    // name and an unclosed placeholder are left in place too.
    EXPECT_EQ(rs::Localization::ApplyParameters("{[A]}{[B]} {[Unknown]} {[A", {{"A", "x"}, {"B", "{[A]}"}}),
              "x{[A]} {[Unknown]} {[A");
}

TEST_F(LocalizationTest, LanguageByNameOrCodeRaisesTheChangeAndIsRemembered) {
    int changes = 0;
    // The handler is registered under this and captures a local counter by reference, so it has to
    // be removed before the test returns.
    rs::Localization::LanguageChanged.Add(this, [&] { ++changes; });
    EXPECT_FALSE(rs::Localization::SetLanguage("Klingon"));
    EXPECT_FALSE(rs::Localization::SetLanguageByCode("xx-YY"));
    EXPECT_EQ(changes, 0);
    // The region is ignored, so "vi-VN" finds "vi"; "th_TH" further down shows that an underscore
    // works as the separator too.
    ASSERT_TRUE(rs::Localization::SetLanguageByCode("vi-VN"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "Vietnamese");
    EXPECT_EQ(rs::Localization::CurrentLanguageCode(), "vi");
    EXPECT_EQ(rs::Localization::Get("DailyDay", {{"DayNum", "2"}}), "Ngày 2");
    ASSERT_TRUE(rs::Localization::SetLanguage("Vietnamese"));
    EXPECT_EQ(changes, 1);  // no change, no event
    ASSERT_TRUE(rs::Localization::SetLanguageByCode("th_TH"));
    EXPECT_EQ(rs::Localization::Get("Txt_NotRes"), "Not enough (th)");
    rs::Localization::LanguageChanged.Remove(this);
    // Reloading must bring back the last choice and not start again at the first language.
    rs::Localization::Reload();
    EXPECT_EQ(rs::Localization::CurrentLanguage(), "Thai");
}
