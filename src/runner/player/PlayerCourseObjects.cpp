// RZT_PlayerChara: what boards, bumpers, balloons, wings and rainbow arches do to it.
#include <array>

#include "framework/tables/KVO_List_CharaParam.h"
#include "runner/objects/RZT_Balloon.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/objects/RZT_JumpBoard.h"
#include "runner/objects/RZT_RainbowArch.h"
#include "runner/objects/RZT_RainbowArchParts.h"
#include "runner/objects/RZT_Wing.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

constexpr float kDashFaceSeconds = 1;

/// What one balloon does, two, and so on; more than these do no more.
struct BalloonLift {
    float m_hover;
    float m_fallSpeedMax;
};
constexpr std::array<BalloonLift, 5> kBalloonLifts{{{0.8f, 30}, {0.7f, 22}, {0.6f, 14}, {0.5f, 8}, {0.4f, 5}}};

const BalloonLift& LiftOf(std::size_t a_balloons) {
    // Needs at least one balloon, as zero would wrap round to the last row. Seven balloons are cut
    // to five and read index 4: hover 0.4 and a fall of at most 5.
    return kBalloonLifts[std::min(a_balloons, kBalloonLifts.size()) - 1];
}

}  // namespace

void RZT_PlayerChara::SpeedUp(int /*a_value*/, bool a_isFacial) {
    // A new dash restarts the time and does not add to it. Once the time is over, Move() lowers
    // the rate by one per second down to 1, so a rate of 1.5 fades in half a second.
    m_dashTimeEnd = Clock::SceneTime() + m_param->dashTime;
    m_dashSpeedRate = m_param->dashSpeedRate;
    if (a_isFacial) ChangeFacial(Facial::Dash, kDashFaceSeconds);
}

void RZT_PlayerChara::SetJumpBoard(RZT_JumpBoard* a_jumpBoard) {
    // Only noted here. LaunchOrTap() uses the board in the next frame's rules and then clears it.
    m_jumpBoard = a_jumpBoard;
}

void RZT_PlayerChara::AddBumperForce(Vec2 a_force, float a_decay) {
    // Only the sideways part is kept as a push that fades at a_decay per second. The upward part
    // goes into m_velocity once and is then left to gravity.
    m_bumperForce = {a_force.x, 0};
    m_bumperDecay = a_decay;
    m_bumperForceRate = 1;
    Fall();
    // Written after Fall(), so that a change of state made there cannot overwrite it.
    m_velocity.y = a_force.y;
}

void RZT_PlayerChara::SetWing(RZT_Wing* a_wing) {
    if (a_wing) {
        a_wing->GetNode()->SetParent(m_body);
        a_wing->GetNode()->SetLocalPosition(Vec3(0));
        // LetGo() runs within this change and releases whatever m_wing holds, so an earlier wing
        // is dropped here. The new one must not be stored until afterwards, or it would be
        // released at once.
        ChangeState(State::Wing);
    } else if (m_wing) {
        m_wing->Cancel();
        m_wing->GetNode()->SetParent(nullptr);
    }
    m_wing = a_wing;
}

void RZT_PlayerChara::AttachBalloon(RZT_Balloon* a_balloon) {
    m_attachBalloonList.emplace_back(a_balloon);
}

void RZT_PlayerChara::DetachBalloonOne() {
    if (m_attachBalloonList.empty()) return;
    // The balloon that was attached first goes first.
    m_attachBalloonList.front()->Detach();
    m_attachBalloonList.erase(m_attachBalloonList.begin());
}

void RZT_PlayerChara::DetachBalloonAll() {
    while (!m_attachBalloonList.empty()) DetachBalloonOne();
}

float RZT_PlayerChara::GetBalloonHover() const {
    // A factor on the hover gravity in Accelerate(), so 1 leaves it unchanged without balloons.
    return m_attachBalloonList.empty() ? 1 : LiftOf(m_attachBalloonList.size()).m_hover;
}

float RZT_PlayerChara::GetBalloonVelocityYMax() const {
    return m_attachBalloonList.empty() ? m_param->fallSpeedMax : LiftOf(m_attachBalloonList.size()).m_fallSpeedMax;
}

void RZT_PlayerChara::OnTriggerEnterRainbowArch(RZT_RainbowArch* a_rainbowArch) {
    m_rainbowArchList.emplace_back(a_rainbowArch);
    m_velocity.y = 0;
    Run();
}

void RZT_PlayerChara::OnTriggerExitRainbowArch(RZT_RainbowArch* a_rainbowArch) {
    const auto held = std::ranges::find(m_rainbowArchList, a_rainbowArch, &Ref<RZT_RainbowArch>::Ptr);
    // Takes out one entry, and an arch that is not in the list is ignored.
    if (held != m_rainbowArchList.end()) m_rainbowArchList.erase(held);
}

bool RZT_PlayerChara::OnTriggerStayRainbowArch(RZT_RainbowArchParts* a_rainbowArch) {
    // Only a falling runner is thrown up again. The result tells the caller whether that happened.
    if (m_velocity.y >= 0) return false;
    m_velocity.y = 0;
    m_additiveVelocityY = a_rainbowArch->Attr()->AdditiveVelocityY();
    a_rainbowArch->Attr()->Activate(this);
    ChangeState(State::UpperJump);
    return true;
}

Vec2 RZT_PlayerChara::GetRainbowArchVelocity() const {
    if (m_rainbowArchList.empty()) return Vec2(0);
    const auto distanceTo = [this](const Ref<RZT_RainbowArch>& a_arch) {
        return glm::distance(a_arch->GetNode()->WorldPosition(), Position());
    };
    const Ref<RZT_RainbowArch> nearest = *std::ranges::min_element(m_rainbowArchList, {}, distanceTo);
    // Only the nearest arch counts. At or beyond its outer distance one velocity applies, at or
    // within its inner distance the other, and between the two there is none.
    if (distanceTo(nearest) >= nearest->DistanceMax()) return nearest->DistanceMaxVelocity();
    return distanceTo(nearest) <= nearest->DistanceMin() ? nearest->DistanceMixVelocity() : Vec2(0);
}
