#pragma once

#include "core/services/DataCheckReport.h"

// The data check of the equipment tab's template and of its tank preview's template.
class InventoryTabCheck {
public:
    static constexpr const char* kPreview = "Prefab_Menu/TankPreview";
    static constexpr int kWeaponFamilies = 7;

    static void CheckTab(DataCheckReport& report);
    static void CheckPreview(DataCheckReport& report);
};
