// A character's weapon, and the arts and specials with which it plays the ball.
#include "battle/ball/BallBase.h"
#include "battle/character/Chara.h"
#include "battle/hits/AttackRecieve.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider3D.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace LQM::Object::Character {
namespace {

/// In the order of the arts slots, where each plain arts is followed by its armed form.
constexpr std::string_view kClipSlots[] = {
    "MOT_KVOS_Recieve",         "MOT_KVOS_Recieve_W", "MOT_KVOS_Toss",    "MOT_KVOS_Toss_W", "MOT_KVOS_FlyingRecieve",
    "MOT_KVOS_FlyingRecieve_W", "MOT_KVOS_Spike",     "MOT_KVOS_Spike_W", "MOT_KVOS_Block",  "MOT_KVOS_Block_W"};
// The first ten follow the order of kClipSlots and the last two are the specials, because
// SavedArtsIds picks a suffix by slot number. Slot 6, for example, reads
// "PRM_INT_CHARA_<id>_SPIKE_ARTS". Reordering one table without the other would pair an id with
// the wrong clip.
constexpr std::string_view kEntrySuffixes[] = {"_RECIEVE_ARTS",  "_RECIEVE_W_ARTS",  "_TOSS_ARTS",  "_TOSS_W_ARTS",
                                               "_FRECIEVE_ARTS", "_FRECIEVE_W_ARTS", "_SPIKE_ARTS", "_SPIKE_W_ARTS",
                                               "_BLOCK_ARTS",    "_BLOCK_W_ARTS",    "_SPECIAL_0",  "_SPECIAL_1"};

// An entry that does not exist gives nullopt rather than 0, so callers can tell "not saved" from a
// real id.
std::optional<int> SavedId(std::string_view a_entryName, bool a_isDefault) {
    const auto* entry = KVO_System::UserData()->GetInt(a_entryName);
    if (!entry) return std::nullopt;
    return a_isDefault ? entry->GetDefaultValue() : entry->GetValue();
}

// A list that is too short gives nullopt, which CoSetupAll takes as "leave this slot alone".
std::optional<int> IdAt(const std::vector<int>& a_ids, size_t a_index) {
    return a_index < a_ids.size() ? std::optional(a_ids[a_index]) : std::nullopt;
}

}  // namespace

// The animator's "Weapon" has to be set first, since ChangeAnimation reads the pose set from it
// and ignores its own argument.
void Chara::SetWeapon(bool a_isArmed) {
    Animator()->SetBool("Weapon", a_isArmed);
    ChangeAnimation(a_isArmed);

    // The armed form sits one slot after the plain one, so adding 1 selects it. A missing
    // collision or arts row leaves the old scale. CoSetupArts does not resize anything, so arts
    // that change later need another SetWeapon call before their scale shows.
    const auto resize = [&](const AttackRecieve* a_relay, ArtsSlot a_plain) {
        const LMQ_List_ArtsParam* arts = m_artsParams[static_cast<size_t>(a_plain) + (a_isArmed ? 1 : 0)];
        if (a_relay && arts) a_relay->GetNode()->SetLocalScale({arts->scale[0], arts->scale[1], arts->scale[2]});
    };
    resize(m_tossCollision, ArtsSlot::Toss);
    resize(m_recieveCollision, ArtsSlot::Recieve);
    resize(m_flyingRecieveCollision, ArtsSlot::FlyingRecieve);
    resize(m_spikeCollision, ArtsSlot::Spike);
    resize(m_blockCollision, ArtsSlot::Block);
}

// A skill level of 0 already counts as armed; only a negative level means unarmed.
void Chara::SetupWeapon() {
    SetWeapon(GetSkillLevel(LMQ_List_SkillTypeDefine::FirstWeapon) >= 0);
}

// Builds the ids slot by slot from the user data, either the default or the current value of each
// entry. Slots without an entry stay empty.
Chara::ArtsIds Chara::SavedArtsIds(bool a_isDefault) const {
    const std::string prefix = "PRM_INT_CHARA_" + std::to_string(m_id);
    ArtsIds ids;
    for (size_t slot = 0; slot < ids.size(); ++slot) {
        ids[slot] = SavedId(prefix + std::string(kEntrySuffixes[slot]), a_isDefault);
    }
    return ids;
}

Task Chara::CoSetupDefault() {
    return CoSetupAll(SavedArtsIds(true));
}

Task Chara::CoSetupUserData() {
    return CoSetupAll(SavedArtsIds(false));
}

// Takes the ids from the character's own table row instead of the user data. Without a row nothing
// is changed.
Task Chara::CoSetupCharaParam() {
    constexpr size_t kArtsPerSet = kArtsCount / 2;
    if (!m_param) return {};
    ArtsIds ids;
    for (size_t arts = 0; arts < kArtsPerSet; ++arts) {
        // The row keeps plain and armed arts in two lists, while the slots interleave them: arts 3
        // fills slots 6 and 7, the plain and the armed spike.
        ids[2 * arts] = IdAt(m_param->ArtsSetNormal, arts);
        ids[2 * arts + 1] = IdAt(m_param->ArtsSetWeapon, arts);
    }
    for (size_t special = 0; special < m_specialInfo.size(); ++special) {
        // The specials follow the plain arts in ArtsSetNormal and have no armed form.
        ids[kArtsCount + special] = IdAt(m_param->ArtsSetNormal, kArtsPerSet + special);
    }
    return CoSetupAll(ids);
}

// Sets up the filled slots one after another, arts first and then specials. The ids are taken by
// value because a coroutine may outlive the caller's temporary, and a reference would then dangle.
Task Chara::CoSetupAll(ArtsIds a_ids) {
    for (size_t slot = 0; slot < a_ids.size(); ++slot) {
        if (!a_ids[slot]) continue;
        const int id = *a_ids[slot];
        if (slot < kArtsCount) {
            co_await CoSetupArts(static_cast<ArtsSlot>(slot), id);
        } else {
            co_await CoSetupSpecial(static_cast<int>(slot - kArtsCount), id);
        }
    }
}

// This is a plain function, not a coroutine: the table rows are stored during the call itself, and
// only the clip change is handed on as a task. An unknown id clears the slot's row but leaves its
// clip as it was.
Task Chara::CoSetupArts(ArtsSlot a_slot, int a_id) {
    const OmbristSystem* system = OmbristSystem::Instance();
    const auto slot = static_cast<size_t>(a_slot);
    const LMQ_List_ArtsParam* arts = m_artsParams[slot] = system->GetArtsParam(a_id);
    // Only the two receive slots keep a failure row. Without arts there is none, so a stale one
    // cannot remain.
    const LMQ_List_ArtsParam* failure = arts ? system->GetArtsParam(arts->failureId) : nullptr;
    if (a_slot == ArtsSlot::Recieve) m_recieveFailureParam = failure;
    if (a_slot == ArtsSlot::RecieveW) m_recieveWFailureParam = failure;
    if (!arts) return {};
    return CoChangeAnimation(std::string(kClipSlots[slot]), arts->resourceName);
}

Task Chara::CoSetupArtsRecieve(int a_id) {
    return CoSetupArts(ArtsSlot::Recieve, a_id);
}

Task Chara::CoSetupArtsRecieveW(int a_id) {
    return CoSetupArts(ArtsSlot::RecieveW, a_id);
}

Task Chara::CoSetupArtsToss(int a_id) {
    return CoSetupArts(ArtsSlot::Toss, a_id);
}

Task Chara::CoSetupArtsTossW(int a_id) {
    return CoSetupArts(ArtsSlot::TossW, a_id);
}

Task Chara::CoSetupArtsFlyingRecieve(int a_id) {
    return CoSetupArts(ArtsSlot::FlyingRecieve, a_id);
}

Task Chara::CoSetupArtsFlyingRecieveW(int a_id) {
    return CoSetupArts(ArtsSlot::FlyingRecieveW, a_id);
}

Task Chara::CoSetupArtsSpike(int a_id) {
    return CoSetupArts(ArtsSlot::Spike, a_id);
}

Task Chara::CoSetupArtsSpikeW(int a_id) {
    return CoSetupArts(ArtsSlot::SpikeW, a_id);
}

Task Chara::CoSetupArtsBlock(int a_id) {
    return CoSetupArts(ArtsSlot::Block, a_id);
}

Task Chara::CoSetupArtsBlockW(int a_id) {
    return CoSetupArts(ArtsSlot::BlockW, a_id);
}

// The index is checked by at(), which throws when it is out of range.
Task Chara::CoSetupSpecial(int a_index, int a_id) {
    SpecialInfo& info = m_specialInfo.at(static_cast<size_t>(a_index));
    const LMQ_List_SpecialParam* special = info.m_specialParam = OmbristSystem::Instance()->GetSpecialParam(a_id);
    if (!special) co_return;
    info.m_artsParam = OmbristSystem::Instance()->GetArtsParam(special->artsId);
    for (size_t part = 0; part < special->resourceName.size(); ++part) {
        // Each part has a clip slot of its own: part 2 of special 0 goes to
        // "MOT_KVOS_Special_0_2".
        const std::string slot = fmt::format("MOT_KVOS_Special_{}_{}", a_index, part);
        co_await CoChangeAnimation(slot, special->resourceName[part]);
    }
}

// A clip loads within the call, so there is nothing to wait for.
Task Chara::CoChangeAnimation(std::string a_clipName, std::string a_resourceName) {
    // An empty resource name keeps the clip that is already in the slot.
    if (!a_resourceName.empty()) ChangeAnimationClip(a_clipName, ClipHandle::Find(a_resourceName));
    co_return;
}

// Null if the entry does not exist, without asking the table.
const LMQ_List_ArtsParam* Chara::GetArtsParam(std::string_view a_entryName, bool a_isDefault) {
    const std::optional<int> id = SavedId(a_entryName, a_isDefault);
    return id ? OmbristSystem::Instance()->GetArtsParam(*id) : nullptr;
}

const LMQ_List_SpecialParam* Chara::GetSpecialParam(std::string_view a_entryName, bool a_isDefault) {
    const std::optional<int> id = SavedId(a_entryName, a_isDefault);
    return id ? OmbristSystem::Instance()->GetSpecialParam(*id) : nullptr;
}

void Chara::SetPitchingIdOverride(int a_id) {
    m_pitchingParamOverride = OmbristSystem::Instance()->GetPitchingParam(a_id);
}

// A speed of 0 or less is ignored, and an earlier move keeps its values. The target's height is
// replaced by the present one, so the move stays horizontal.
void Chara::StartAttackMove(Vec3 a_target, float a_lerpSpeed) {
    if (a_lerpSpeed <= 0) return;
    m_attackMoveLerpSpeed = a_lerpSpeed;
    m_attackMoveCurrentPosition = Position();
    m_attackMoveEndPosition = {a_target.x, m_attackMoveCurrentPosition.y, a_target.z};
}

// Covers a share of the remaining way per frame, so the move starts fast and slows near its end:
// with a frame of 0.02 s and a speed of 5 it is a tenth of what is left. Outside an attack state
// the move stands still.
void Chara::UpdateAttackMove() {
    if (!m_state.Row().m_isAttack) return;
    const Vec3 next =
        Lerp(m_attackMoveCurrentPosition, m_attackMoveEndPosition, Clock::Delta() * m_attackMoveLerpSpeed);
    // Only the step is added to the real position, so a push from elsewhere in the same frame is
    // kept instead of being overwritten by the planned path.
    GetNode()->SetWorldPosition(Position() + next - m_attackMoveCurrentPosition);
    m_attackMoveCurrentPosition = next;
}

// The ball is searched for upwards from the collider's node. a_ball may be set even when the
// result is false, namely for a ball that is not yet past halfway, so callers need to test the
// result and not the pointer.
bool Chara::TryGetBallBaseTrigger(Collider3D& a_collider, BallBase*& a_ball, Vec3& a_contactPoint) {
    a_contactPoint = Vec3(0);
    a_ball = a_collider.GetNode()->GetAbove<BallBase>();
    return a_ball && a_ball->IsPastHalfway();
}

}  // namespace LQM::Object::Character
