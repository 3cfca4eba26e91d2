#pragma once

class DataCheckReport;

// The data check of the chapter table: chapters numbered from 1, names from the title list, a
// picture the chapter screen has, and the three boss rewards of the authoring rule.
class ChapterTableCheck {
public:
    static void Check(DataCheckReport& report);
};
