/*
 * Connects subsystems through shared static events, each paired with a static function that raises
 * it. A raiser calls the function, which hands its argument unchanged to the event's Raise; this
 * class filters and stores nothing on the way. Listeners work with the event objects directly,
 * which is why those are public.
 */
#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace Corvex {
// Forward declarations are enough because the events carry only pointers; a listener that looks
// inside a unit must include the full type itself.
class Unit;
class UnitAI;
}  // namespace Corvex

// The game's own events between subsystems, so the raiser never needs the listener. Used only
// through its static members; subscriber lists live for the whole process, so listeners subscribe
// when enabled and unsubscribe when disabled.
class MyEventManager {
public:
    // Being inline, each event has a single definition across all source files, so a raiser in one
    // file and a listener in another reach the same object.
    static inline rs::Event<int> ChooseSkillEvent;
    static inline rs::Event<int> ClickItemDetail;
    static inline rs::Event<int> ClickSelectMerge;
    static inline rs::Event<int> EquipClickEvt;
    static inline rs::Event<int> ClickUpgradeItem;
    static inline rs::Event<int> ClickUpgradeMaxItem;
    static inline rs::Event<int> ChangeTabHome;
    static inline rs::Event<int> ClickResetItem;
    static inline rs::Event<int> ClickUpgradeSkill;
    static inline rs::Event<> TankShooting;
    static inline rs::Event<Corvex::Unit*> EnemyKillEvt;
    static inline rs::Event<Corvex::UnitAI*> EvtBossKill;
    static inline rs::Event<Corvex::UnitAI*> EvtBossSpawn;
    static inline rs::Event<const std::string&> EventShowMessage;
    static inline rs::Event<> EndWaveEvent;
    static inline rs::Event<> StartNewWaveEvt;
    static inline rs::Event<> EventChangeTopInfo;
    static inline rs::Event<bool> EvtWinLose;
    static inline rs::Event<> EvtWinDuel;
    static inline rs::Event<> EvtWinNoel;

    static void OnChooseSkillEvent(int IDBtn) { ChooseSkillEvent.Raise(IDBtn); }
    static void OnClickItemDetail(int OrderIDItem) { ClickItemDetail.Raise(OrderIDItem); }
    static void OnClickSelectMerge(int OrderIDItem) { ClickSelectMerge.Raise(OrderIDItem); }
    static void OnClickEquipClickEvt(int OrderIDItem) { EquipClickEvt.Raise(OrderIDItem); }
    static void OnClickUpgradeItem(int OrderIDItem) { ClickUpgradeItem.Raise(OrderIDItem); }
    static void OnClickUpgradeMaxItem(int OrderIDItem) { ClickUpgradeMaxItem.Raise(OrderIDItem); }
    static void OnChangeTabHome(int TabOrder) { ChangeTabHome.Raise(TabOrder); }
    static void OnClickResetItem(int OrderIDItem) { ClickResetItem.Raise(OrderIDItem); }
    // Carries the id of the skill whose level changed.
    static void OnClickUpgradeSkill(int OrderIDItem) { ClickUpgradeSkill.Raise(OrderIDItem); }
    static void OnTankShooting() { TankShooting.Raise(); }
    // Raises only EnemyKillEvt; OnKillBoss likewise raises only EvtBossKill, so neither call
    // stands in for the other.
    static void OnKillEnemy(Corvex::Unit* _unit) { EnemyKillEvt.Raise(_unit); }
    static void OnKillBoss(Corvex::UnitAI* _unitAI) { EvtBossKill.Raise(_unitAI); }
    static void OnBossSpawn(Corvex::UnitAI* _unitAI) { EvtBossSpawn.Raise(_unitAI); }
    // The text travels by reference. When a caller passes a literal, the temporary string ends
    // with the call, so a listener that needs the message later must copy it.
    static void OnEventShowMessage(const std::string& Message) { EventShowMessage.Raise(Message); }
    static void OnEndWave() { EndWaveEvent.Raise(); }
    static void OnNewWave() { StartNewWaveEvt.Raise(); }
    static void OnChangeTopInfo() { EventChangeTopInfo.Raise(); }
    static void OnWinLose(bool IsWin) { EvtWinLose.Raise(IsWin); }
    static void OnWinDuel() { EvtWinDuel.Raise(); }
    static void OnWinNoel() { EvtWinNoel.Raise(); }
};
