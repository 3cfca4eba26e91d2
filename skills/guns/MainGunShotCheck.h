#pragma once

#include <string>

class DataCheckReport;

namespace Corvex {
class ShootObject;
class Weapon;
}  // namespace Corvex

// The rules of the main guns' shots: the gun fires with no aim, so its shot flies straight or
// stands as a beam (Simple or Beam); its muzzle flash blinks (GunShotMuzzle on a line) and a beam
// narrows to nothing (FadeOutBeam on its line).
class MainGunShotCheck {
public:
    static constexpr const char* kFolder = "Prefab_Corvex/Shots/Player/";
    static constexpr const char* kTypeRule = "a main gun's shot is Simple or Beam";
    static constexpr const char* kMuzzleRule = "a main gun's muzzle flash blinks (GunShotMuzzle on a line)";
    static constexpr const char* kFadeRule = "a main gun's beam fades (FadeOutBeam on its line)";

    static void Check(DataCheckReport& report);

private:
    struct Tally {
        size_t shots = 0;
        size_t flashing = 0;
        size_t beams = 0;
        size_t fading = 0;
    };
    static void CheckShot(const Corvex::Weapon& weapon, const std::string& gun, Tally& tally,
                          DataCheckReport& report);
    static bool CheckType(const Corvex::ShootObject& shot, const std::string& file, const std::string& gun,
                          DataCheckReport& report);
    static bool CheckMuzzle(const Corvex::ShootObject& shot, const std::string& file,
                            DataCheckReport& report);
    static bool CheckFade(const Corvex::ShootObject& shot, const std::string& file, DataCheckReport& report);
};
