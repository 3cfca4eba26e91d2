#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

// The rules of the authored template lists (shots, enemies): each entry names a template that
// builds and carries the component the list is for.
class TemplateListCheck {
public:
    static void CheckShots(DataCheckReport& report);
    static void CheckEnemies(DataCheckReport& report);

private:
    static void Check(const std::string& resourcePath, const std::string& componentType, const char* what,
                      DataCheckReport& report);
};
