#pragma once

class DataCheckReport;

// The rules the skill records, the combinations and the run scene's offer part must keep.
class SkillDataCheck {
public:
    static constexpr const char* kOfferTemplate = "Scenes/MainGame/SkillOffer";
    static constexpr int kGunCount = 7;
    static constexpr int kCombinationCount = 17;

    static void Check(DataCheckReport& report);
};
