#pragma once

class DataCheckReport;

// Checks the rooms between waves as authored: the skill room's pair centres and templates, the
// merchant's stall and its pictures, the drop-pin board's slots, circle places and ball, and the
// gates' icons.
class RoomTemplateCheck {
public:
    static void Check(DataCheckReport& report);

private:
    static void CheckSkillRoom(DataCheckReport& report);
    static void CheckMerchant(DataCheckReport& report);
    static void CheckDropPin(DataCheckReport& report);
    static void CheckGateIcons(DataCheckReport& report);
};
