#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>

class DataCheckReport;

// The data check of the menu scene: its interface template holds the five tabs with their
// buttons and marks, the exit popup and the chapter screen's card and reward templates; every
// picture it names is in the atlas and every term it shows is in the menu's terms.
class MenuSceneCheck {
public:
    static constexpr const char* kInterface = "Scenes/MainMenu/Interface";
    static constexpr const char* kTerms = "localisation/menu.csv";
    static constexpr int kTabCount = 5;

    static void CheckInterface(DataCheckReport& report);
    static void CheckTerms(DataCheckReport& report);
    // Every term the labels of those templates show has an English text (the rule's name says
    // whose); how many labels there were.
    static size_t CheckShownTerms(std::initializer_list<const char*> templates, const std::string& file,
                                  const std::string& rule, DataCheckReport& report);
};
