/*
 * Moves the boss through randomly drawn stages: a rush at the tank, a walk towards it, or standing
 * idle. ChooseNextState starts a stage and its EndStage timer; the timer clears the stage's flag
 * and draws again, so the cycle keeps itself going. Update only reads the flags and moves the
 * boss. The turret is frozen during a rush, and RotSpeed holds the speed to give back.
 */
#include "run/bosses/BossAiMoveFoward.h"

#include "core/framework/GameControl.h"
#include "core/framework/UnitPlayer.h"
#include "platform/runtime/ComponentRegistry.h"
#include "platform/runtime/DevLog.h"
#include "platform/runtime/MathUtil.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

RS_REGISTER_COMPONENT(BossAiMoveFoward);

namespace {
constexpr float kRushReach = 10;
constexpr int kStageCount = 3;
}  // namespace

void BossAiMoveFoward::Start() {
    UnitAiEnemy = GetComponent<Corvex::UnitAI>();
    RotSpeed = UnitAiEnemy ? UnitAiEnemy->turretTrackingSpeed : 0.0f;
    Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
    _UnitPlayer = player ? player->gameObject() : nullptr;
    cycleBegun_ = true;
    ChooseNextState();
}

// The first life begins on its first frame; a boss handed out again begins here, from no stage.
void BossAiMoveFoward::OnEnable() {
    if (!cycleBegun_) {
        return;
    }
    // A boss disabled in mid-stage still has its flag set, and Update would go on with the old
    // move beside the new stage.
    ClearStages();
    RestoreTurret();
    if (!_UnitPlayer) {
        Corvex::UnitPlayer* player = Corvex::GameControl::GetPlayer();
        _UnitPlayer = player ? player->gameObject() : nullptr;
    }
    ChooseNextState();
}

// A boss returned mid-rush must not keep a frozen turret into its next life.
void BossAiMoveFoward::OnDisable() {
    if (cycleBegun_) {
        RestoreTurret();
    }
}

void BossAiMoveFoward::ChooseNextState() {
    // Each draw is independent, so the same stage can come twice in a row.
    const auto stage = static_cast<BossStage>(rs::Random::Range(0, kStageCount));
    ShowArrow(false);
    switch (stage) {
        case BossStage::Run:
            StartRunState();
            // This timer starts together with the wind-up, so the boss actually rushes for
            // RushTime less kWindUp.
            StartRoutine(EndStage(BossStage::Run, RushTime));
            break;
        case BossStage::walk:
            WalkStage = true;
            StartRoutine(EndStage(BossStage::walk, WalkTime));
            break;
        case BossStage::Idle:
            IdleStage = true;
            StartRoutine(EndStage(BossStage::Idle, IdleTime));
            break;
    }
}

void BossAiMoveFoward::StartRunState() {
    ShowArrow(true);
    StartRoutine(LoadRunStage());
}

rs::Routine BossAiMoveFoward::LoadRunStage() {
    co_await rs::WaitForSeconds{kWindUp};
    RunStage = true;
    const glm::vec3 tank = TankPosition();
    // The target is fixed once, when the wind-up ends, so the tank can step out of the path. It
    // lies far behind the tank to carry the boss past it: boss at x 0 and tank at x 5 give 5 + 10
    // * 5 = 55.
    pointC = tank + kRushReach * (tank - transform()->position());
}

rs::Routine BossAiMoveFoward::EndStage(BossStage stage, float seconds) {
    co_await rs::WaitForSeconds{seconds};
    switch (stage) {
        case BossStage::Run:
            RunStage = false;
            break;
        case BossStage::walk:
            WalkStage = false;
            break;
        case BossStage::Idle:
            IdleStage = false;
            break;
    }
    RestoreTurret();
    if (stage == BossStage::Run) {
        ShowArrow(true);
    }
    ChooseNextState();
}

void BossAiMoveFoward::Update() {
    if (RunStage) {
        ShowArrow(false);
        if (UnitAiEnemy) {
            // Written on each frame of the rush; EndStage and OnDisable undo it.
            UnitAiEnemy->turretTrackingSpeed = 0;
        }
        MoveTowards(pointC, Rushspeed);
    } else if (WalkStage && !IdleStage) {
        // The walk asks for the tank's position every frame and so follows it, unlike the rush.
        MoveTowards(TankPosition(), Walkspeed);
    }
}

rs::GameObject* BossAiMoveFoward::GetUnitPlayer() const {
    if (!_UnitPlayer) {
        rs::DevLog().info("Player Null -- Or Dead");
    }
    return _UnitPlayer.get();
}

// With the player gone the origin is used, so a walking boss heads there.
glm::vec3 BossAiMoveFoward::TankPosition() const {
    const rs::GameObject* player = GetUnitPlayer();
    return player ? player->transform()->position() : glm::vec3(0.0f);
}

void BossAiMoveFoward::MoveTowards(const glm::vec3& point, float speed) const {
    transform()->SetPosition(
        rs::Math::MoveTowards(transform()->position(), point, speed * rs::Time::deltaTime()));
}

void BossAiMoveFoward::ShowArrow(bool shown) const {
    if (ArrowHint) {
        ArrowHint->SetActive(shown);
    }
}

void BossAiMoveFoward::RestoreTurret() const {
    if (UnitAiEnemy) {
        UnitAiEnemy->turretTrackingSpeed = RotSpeed;
    }
}

void BossAiMoveFoward::ClearStages() {
    RunStage = false;
    IdleStage = false;
    WalkStage = false;
}
