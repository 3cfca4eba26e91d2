#pragma once

#include <string>

class DataCheckReport;

// The data check of the run's endings and modes: the terms the results, story and challenge list
// show, the story's dialogues against their line terms, the duel tanks, avatars and seasonal gift,
// and the pictures the result rows name.
class RunEndingsCheck {
public:
    static void Check(DataCheckReport& report);

private:
    static void CheckTerms(const std::string& file, DataCheckReport& report);
    static void CheckStory(DataCheckReport& report);
    static void CheckModes(DataCheckReport& report);
    static void CheckResults(DataCheckReport& report);
};
