#pragma once

class DataCheckReport;

// The data check of the settings panel: its parts and templates are in place, every avatar it
// offers is in the atlas, the community address is a web address, every term it shows has an
// English text and the terms hold at least two languages to choose from.
class SettingsCheck {
public:
    static constexpr const char* kTemplate = "Scenes/MainMenu/Settings";
    static constexpr const char* kTerms = "localisation/settings.csv";

    static void CheckPanel(DataCheckReport& report);
    static void CheckTerms(DataCheckReport& report);
};
