#pragma once

#include <string>

#include "core/services/DataCheckReport.h"

// The rules of the authored template lists (shots, enemies): each entry names a template that
// builds and carries the component the list is for; and of the templates the framework loads by
// path (the player tank, the fallback shot), which must carry their component.
class TemplateListCheck {
public:
    static void CheckShots(DataCheckReport& report);
    static void CheckEnemies(DataCheckReport& report);
    static void CheckPlayerTank(DataCheckReport& report);
    static void CheckDefaultShootObject(DataCheckReport& report);

private:
    static void Check(const std::string& resourcePath, const std::string& componentType, const char* what,
                      DataCheckReport& report);
    static void CheckOne(const std::string& resourcePath, const std::string& componentType,
                         DataCheckReport& report);
};
