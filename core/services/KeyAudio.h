/*
 * Turns one list of pairs, a C++ identifier and a cue string, into named string constants and an
 * array of the same strings. The list macro takes another macro as its argument and applies it to
 * each pair, so the struct expands the list twice with different helpers: one emits a declaration,
 * the other an array element. All of it is settled at compile time, and nothing here loads or
 * plays a sound. A new cue needs one new pair, and its place in the list sets its index in the
 * array.
 */
#pragma once

// Names of the sound cues. Each name is declared once, in the list below, so every member has its
// entry in AllNames and the two can never disagree.
#define RS_KEY_AUDIO_NAMES(NAME)                           \
    NAME(MenuUi_BoxItemCollect, "MenuUi_BoxItemCollect")   \
    NAME(MenuUi_BoxItemCollect2, "MenuUi_BoxItemCollect2") \
    NAME(MenuUi_Buy, "MenuUi_Buy")                         \
    NAME(MenuUi_Cash, "MenuUi_Cash")                       \
    NAME(MenuUi_Game_Start, "MenuUi_Game_Start")           \
    NAME(MenuUi_Merge, "MenuUi_Merge")                     \
    NAME(MenuUi_ShowResult, "MenuUi_ShowResult")           \
    NAME(MenuUi_Spin, "MenuUi_Spin")                       \
    NAME(MenuUi_StartGame, "MenuUi_StartGame")             \
    NAME(MenuUi_Tik2, "MenuUi_Tik2")                       \
    NAME(MenuUi_Wrong, "MenuUi_Wrong")                     \
    NAME(MenuUi_effcet_up, "MenuUi_effcet_up")             \
    NAME(MenuUi_game_popup, "MenuUi_game_popup")           \
    NAME(MenuUi_mo_ruong, "MenuUi_mo_ruong")               \
    NAME(MenuUi_selectTik, "MenuUi_selectTik")             \
    NAME(MenuUi_Win_simple, "MenuUi_Win_simple")           \
    NAME(MenuUi_fail, "MenuUi_fail")                       \
    NAME(MenuUi_loading, "MenuUi_loading")                 \
    NAME(IceExplosion, "IceExplosion")                     \
    NAME(PickItem123, "PickItem123")                       \
    NAME(WoodBoxHit, "WoodBoxHit")                         \
    NAME(MenuUi_effcet_up2, "MenuUi_effcet_up22")          \
    NAME(MenuUi_levelup, "MenuUi_level up")                \
    NAME(MenuUi_readyup, "MenuUi_ready up")                \
    NAME(Bosshint, "Boss hint")                            \
    NAME(RobotDead, "Robot Dead")                          \
    NAME(ShootLaserLighting, "Shoot Laser-Lighting")       \
    NAME(SkillBomb, "Skill Bomb")                          \
    NAME(Skillcar, "Skill car")                            \
    NAME(Skilldarkhole, "Skill dark hole")                 \
    NAME(SkillDrone, "Skill Drone")                        \
    NAME(SkillExpHouse, "Skill ExpHouse")                  \
    NAME(SkillFlappy1wing, "Skill Flappy 1 wing")          \
    NAME(SkillFlappy2, "Skill Flappy 2")                   \
    NAME(SkillFlyBulelt, "Skill FlyBulelt")                \
    NAME(SkillHeal, "Skill_Heal")                          \
    NAME(SkillLaserBladeMulti, "Skill Laser Blade Multi")  \
    NAME(SkillLaserBladeSingle, "Skill LaserBlade Single") \
    NAME(SkillLighting, "Skill Lighting")                  \
    NAME(SkillMeteorite, "Skill Meteorite")                \
    NAME(SkillMoveBlade, "Skill MoveBlade")                \
    NAME(SkillSawBlade, "Skill SawBlade")                  \
    NAME(SkillShield, "Skill Shield")                      \
    NAME(SkillshootSonic, "Skill shootSonic")              \
    NAME(SkillSonicwave, "Skill Sonic_wave")               \
    NAME(SkillStorm, "Skill Storm")                        \
    NAME(skillSword, "Skillsword")                         \
    NAME(Skilltonado, "Skill tonado")                      \
    NAME(Skillwind, "Skill wind")                          \
    NAME(MenuUi_SpinEnd, "MenuUi_Spin End")                \
    NAME(Weapon1Shoot, "Weapon 1 Shoot")                   \
    NAME(Weapon2Shoota, "Weapon 2 Shoot a")                \
    NAME(Weapon2Shootb, "Weapon 2 Shoot b")                \
    NAME(Weapon3Shoot, "Weapon 3 Shoot")                   \
    NAME(Weapon4Shoot, "Weapon 4 Shoot")                   \
    NAME(Weapon5Shootb, "Weapon 5 Shoot b")                \
    NAME(Weapon6hit, "Weapon 6 hit")                       \
    NAME(Weapon6Shoot, "Weapon 6 Shoot")                   \
    NAME(Weapon7Shoot, "Weapon 7 Shoot")                   \
    NAME(WeaponHitfx, "Weapon Hit fx")                     \
    NAME(TankMove, "Tank Move")                            \
    NAME(TankIdle, "Tank Idle")                            \
    NAME(IceBreak, "Ice Break")                            \
    NAME(Completewave, "Complete wave")                    \
    NAME(GateOpen, "Gate")

// Use the member and not its spelling as the cue name, because the two often differ: GateOpen
// holds "Gate" and SkillHeal holds "Skill_Heal". Renaming a member shows up as compile errors in
// its users, while editing a string changes the value at run time without any error.
struct KeyAudio {
// Emits one constant per pair: NAME(TankIdle, "Tank Idle") becomes a member TankIdle with the
// value "Tank Idle". The semicolon has to be part of the helper, since the list puts nothing
// between its pairs. Two pairs with the same member name do not compile.
#define RS_KEY_AUDIO_MEMBER(member, cue) static constexpr const char* member = cue;
    // The helper must be defined before this expansion and is dropped right after it, because
    // macros ignore the struct's scope and would otherwise reach every file that includes this
    // header. RS_KEY_AUDIO_NAMES itself does stay defined there.
    RS_KEY_AUDIO_NAMES(RS_KEY_AUDIO_MEMBER)
#undef RS_KEY_AUDIO_MEMBER

    // Every cue name above, in the order declared.
#define RS_KEY_AUDIO_ENTRY(member, cue) cue,
    static constexpr const char* AllNames[] = {RS_KEY_AUDIO_NAMES(RS_KEY_AUDIO_ENTRY)};
#undef RS_KEY_AUDIO_ENTRY
};
