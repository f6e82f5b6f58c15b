/*
 * Creates the characters of a battle, keeps a list of them and passes orders to the whole group.
 * CreateChara does not add to that list; Setup gathers it from the world, so it has to run after
 * the characters exist and again when new ones are added. Group orders and lookups go through
 * Living, which leaves out empty references. The player's character and controller are held apart
 * from the list and are set at creation.
 */
#include "battle/character/CharaManager.h"

#include <algorithm>
#include <vector>

#include "battle/controllers/AIEnemyController.h"
#include "battle/controllers/PlayerController.h"
#include "battle/dialogue/ScenarioManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "battle/tables/LMQ_List_StageParam.h"

namespace LQM {

using Object::Character::Chara;

namespace {

// Returns a separate list, so a change to m_charaArray during a loop does not disturb the
// iteration. The pointers in it own nothing.
std::vector<Chara*> Living(const std::vector<Ref<Chara>>& a_charas) {
    std::vector<Chara*> living;
    for (Chara* chara : a_charas) {
        if (chara) living.push_back(chara);
    }
    return living;
}

}  // namespace

// Index, home and style are set before a controller is added, so the controller joins a character
// that is already configured. A manual character replaces the remembered player; all others get
// the enemy AI.
Chara* CharaManager::CreateChara(int a_charaId, int a_index, std::string_view a_styleName, Node* a_start, Node* a_home,
                                 Node* a_escape, Node* a_target, bool a_isManual) {
    // at() throws for an id outside the table. A negative id becomes a huge index through the cast
    // and throws as well.
    const Template prefab(OmbristSystem::Instance()->CharaPrefabName().at(static_cast<size_t>(a_charaId)));
    Chara* chara = a_start ? Instantiate<Chara>(prefab, a_start->WorldPosition()) : Instantiate<Chara>(prefab);
    chara->SetIndex(a_index);
    chara->SetHomeTargetTransform(a_start, a_home, a_escape, a_target);
    chara->SetStyle(a_styleName);
    if (a_isManual) {
        m_playerChara = chara;
        m_playerController = chara->GetNode()->Add<Controller::PlayerController>();
    } else {
        chara->GetNode()->Add<Controller::AIEnemyController>();
    }
    return chara;
}

// Without a start node the character is created without a given position, and its home targets are
// null.
Chara* CharaManager::CreateChara(int a_charaId, int a_index, std::string_view a_styleName, bool a_isManual) {
    return CreateChara(a_charaId, a_index, a_styleName, nullptr, nullptr, nullptr, nullptr, a_isManual);
}

// Rebuilds both lists from scratch, so a second call adds no duplicates. They are filled side by
// side, and an index in one belongs to the same index in the other.
void CharaManager::Setup() {
    m_charaArray.clear();
    m_startPosition.clear();
    for (Chara* chara : TheWorld().FindAll<Chara>()) {
        m_charaArray.emplace_back(chara);
        m_startPosition.push_back(chara->Position());
    }
}

void CharaManager::RemoveAll() {
    for (Chara* chara : Living(m_charaArray)) chara->GetNode()->Destroy();
    m_charaArray.clear();
}

// If several characters share an id, the first in the list is returned; null if none has it.
Chara* CharaManager::GetChara(int a_id) const {
    for (Chara* chara : Living(m_charaArray)) {
        if (chara->ID() == a_id) return chara;
    }
    return nullptr;
}

Chara* CharaManager::PlayerChara() const {
    return m_playerChara;
}

Controller::PlayerController* CharaManager::PlayerController() const {
    return m_playerController;
}

void CharaManager::SetPlayerController(Controller::PlayerController* a_controller) {
    m_playerController = a_controller;
}

// Picks who plays the ball next. In arcade mode it is the first character of the stage who is not
// the one returning: for ids 3 and 7, a return by 3 gives 7. Otherwise the coming scenario lines
// decide. a_returning must not be null in arcade mode, as its id is read.
Chara* CharaManager::ReturnNextChara(const Chara* a_returning) const {
    if (OmbristSystem::GameMode() == LMQ_List_GameModeDefine::Arcade) {
        for (const int id : OmbristSystem::StageParam()->charaId) {
            // The search ends with this id even if GetChara finds nobody, so null is possible
            // here.
            if (id != a_returning->ID()) return GetChara(id);
        }
    }
    const ScenarioManager* dialogue = OmbristSystem::ScenarioManager();
    // Looks ahead line by line until the scenario has no more. Lines with another timing are
    // skipped, as are speakers who are absent or are returning the ball themselves.
    for (int ahead = 0; const LMQ_List_ScenarioParam* line = dialogue->GetNextParam(ahead); ++ahead) {
        if (line->serif_timing != LMQ_List_SerifTimingDefine::ReturnBall) continue;
        Chara* speaker = GetChara(line->chara_id);
        if (speaker && speaker != a_returning) return speaker;
    }
    return nullptr;
}

void CharaManager::SetStateAll(std::string_view a_name) {
    for (Chara* chara : Living(m_charaArray)) chara->State()->ChangeState(a_name);
}

void CharaManager::SetFacialAll(std::string_view a_name) {
    for (Chara* chara : Living(m_charaArray)) chara->Facial()->ChangeState(a_name);
}

// With a null a_ignore everyone reacts.
void CharaManager::SetFacialAll(LMQ_List_ReactionSerifTypeDefine a_type, const Chara* a_ignore) {
    for (Chara* chara : Living(m_charaArray)) {
        if (chara != a_ignore) chara->PlayReaction(a_type);
    }
}

void CharaManager::EndMoveAll() {
    // False skips the short hold of the walking animation that an arrival gets.
    for (Chara* chara : Living(m_charaArray)) chara->EndMove(false);
}

void CharaManager::AttachEffectAll(std::string_view a_name) {
    for (Chara* chara : Living(m_charaArray)) chara->AttachEffect(a_name);
}

void CharaManager::DetachEffectAll() {
    for (Chara* chara : Living(m_charaArray)) chara->DetachEffect();
}

void CharaManager::SetTensionAll(int a_tension) {
    for (Chara* chara : Living(m_charaArray)) chara->SetTension(static_cast<float>(a_tension));
}

void CharaManager::DefaultFacialAll() {
    for (Chara* chara : Living(m_charaArray)) chara->PlayDefaultFacial();
}

void CharaManager::SetStartPotisionAll() {
    for (Chara* chara : Living(m_charaArray)) chara->DefaultHomePosition();
}

// False for an empty group, as there is nobody to satisfy the test.
bool CharaManager::IsEnableSpecialSomeOne() const {
    return std::ranges::any_of(Living(m_charaArray), [](const Chara* a_chara) { return a_chara->IsEnableSpecial(); });
}

bool CharaManager::IsUseEnableSpecialSomeOne() const {
    return std::ranges::any_of(Living(m_charaArray),
                               [](const Chara* a_chara) { return a_chara->IsUseEnableSpecial(false); });
}

// Null ends the zone, since IsZone only asks whether a character is set.
void CharaManager::SetZoneChara(Chara* a_chara) {
    m_zoneChara = a_chara;
}

bool CharaManager::IsZone() const {
    return m_zoneChara != nullptr;
}

}  // namespace LQM
