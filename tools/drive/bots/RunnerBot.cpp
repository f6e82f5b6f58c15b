/*
 * Brings the game to a chosen stage and then plays it by pressing and lifting one finger according
 * to the runner's column on the map. StartRun comes first, since Steer reads the runner from the
 * hub. Steer then needs calling once before each frame, as PlayToEnd does through its wait. The
 * place in the route only moves forward, so a bot serves for one run.
 */
#include "drive/bots/RunnerBot.h"

#include "app/Installation.h"
#include "drive/Driver.h"
#include "drive/GameAccess.h"
#include "engine/data/Yaml.h"
#include "engine/input/Input.h"
#include "engine/physics/Body2D.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

using Hub = RZT_VelkorSystem;

constexpr float kCellSize = 3;
constexpr Vec2 kEmptySky{375, 800};
constexpr float kReactionSeconds = 0.2f;
constexpr float kReflexColumns = 1.5f;
constexpr double kLongestRunSeconds = 150;

// One entry of the route table; Describe ties the keys in the file to the fields.
struct RouteRow {
    static void Describe(Fields<RouteRow>& a_fields) {
        a_fields.Add("stage", &RouteRow::m_stage);
        a_fields.Add("chara", &RouteRow::m_chara);
        a_fields.Add("presses", &RouteRow::m_presses);
    }

    int m_stage = 0;
    int m_chara = 0;
    RunnerBot::Route m_presses;
};

}  // namespace

RunnerBot::Route RunnerBot::RouteFor(int a_stageNum, int a_charaId) {
    const std::string file = Installation::SourceFolder() + "/tools/drive/bots/RunnerRoutes.yaml";
    const auto routes = ReadAs<Table<RouteRow>>(ReadYamlFile(file));
    // The character's own route is looked for through the whole table before that of character 0,
    // so the order of the rows does not matter.
    for (const int chara : {a_charaId, 0}) {
        for (const RouteRow& row : routes.list) {
            if (row.m_stage == a_stageNum && row.m_chara == chara) return row.m_presses;
        }
    }
    throw DriveError(fmt::format("there is no route for stage {}", a_stageNum));
}

void RunnerBot::StartRun(Driver& a_driver, int a_stageNum,
                         const std::function<void(const std::function<void()>&)>& a_runFrame) {
    const auto waitUntil = [&](const std::function<bool()>& a_condition, const std::string& a_what) {
        if (!a_runFrame) return a_driver.WaitUntil(a_condition, a_what);
        // With the caller running the frames, patience is counted in game time and not by the
        // clock on the wall.
        for (double time = 0; !a_condition(); time += a_driver.FrameSeconds()) {
            if (time > Driver::kPatienceSeconds) throw DriveError("waited in vain for " + a_what);
            a_runFrame({});
        }
    };
    waitUntil(
        [] {
            return KVO_System::Exists() && KVO_System::Instance()->IsReady() && !KVO_System::SceneManager()->IsBusy();
        },
        "the start-up");
    for (const KVO_List_StageParam& stage : KVO_System::Parameter()->Stage()) {
        if (stage.IsRunnerStage() && stage.m_stagenum == a_stageNum)
            KVO_System::LocalData()->SetCurrentStageParam(&stage);
    }
    const Ref<Hub> last = Hub::Instance();
    if (a_runFrame) {
        a_runFrame([] { GameAccess::RunCommand("RestartStage"); });
    } else {
        a_driver.Command("RestartStage");
    }
    // The old hub must be gone first; otherwise the wait could end at once on the run before.
    waitUntil([&] { return !last && Hub::Instance(); }, "the runner");
    waitUntil([] { return Hub::GamePhase() == Hub::GamePhaseType::Start; }, "the end of the intro");
}

void RunnerBot::Steer(const Driver& a_driver) {
    const RZT_PlayerChara& runner = *Hub::PlayerChara();
    // A press takes effect after the coming frame's steps.
    const float lead = runner.GetNode()->Get<Body2D>()->Velocity().x * static_cast<float>(a_driver.FrameSeconds());
    // At x = 29.8 and a speed of 12, a frame of 1/60 second adds 0.2, and 30 / 3 gives column 10:
    // a press due at 10 is queued now, not a frame late.
    const float column = (runner.GetNode()->WorldPosition().x + lead) / kCellSize;

    const bool isPressDue = m_nextPress < m_route.size() && column >= m_route[m_nextPress].x;
    if (!isPressDue && !NeedsReflex(runner)) {
        if (column >= m_releaseColumn) SetFinger(false);
    } else if (m_isDown) {
        // A new press needs the finger up. It is lifted in this frame, and as m_nextPress has not
        // moved, the same press is still due in the next.
        SetFinger(false);
    } else {
        // A route press ends at its own column; a reflex ends 1.5 columns on, which is 4.5 units
        // of the world.
        m_releaseColumn = isPressDue ? m_route[m_nextPress++].y : column + kReflexColumns;
        SetFinger(true);
    }
}

bool RunnerBot::NeedsReflex(const RZT_PlayerChara& a_runner) {
    // A state must have lasted a moment before the bot reacts, so that passing through one briefly
    // triggers nothing.
    if (a_runner.GetStateTime() < kReactionSeconds) return false;
    using enum RunnerState;
    const RunnerState state = a_runner.GetState();
    const bool isBlocked = state == Run && a_runner.GetNode()->Get<Body2D>()->Velocity().x < 1;
    return isBlocked || state == Idle || state == Slip || state == Walling || state == WallJump ||
           state == RollingWallJump;
}

// Queues input only when the finger changes, so that asking twice for the same state does no harm.
void RunnerBot::SetFinger(bool a_isDown) {
    if (a_isDown && !m_isDown) Input::QueuePress(kEmptySky);
    if (!a_isDown && m_isDown) Input::QueueRelease();
    m_isDown = a_isDown;
}

void RunnerBot::PlayToEnd(Driver& a_driver) {
    const auto steerUntilEnd = [&] {
        // Steering happens inside the condition of the wait, and stops once the game has ended.
        if (!Hub::IsGameEnd()) Steer(a_driver);
        return Hub::IsGameEnd();
    };
    a_driver.WaitUntil(steerUntilEnd, "the end of the run", kLongestRunSeconds);
    // The run may end in the middle of a press, which would otherwise stay down for whatever comes
    // next.
    SetFinger(false);
}
