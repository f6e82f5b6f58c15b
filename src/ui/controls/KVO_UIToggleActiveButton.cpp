/*
 * Steps the game through its speeds with a list of buttons, one for each speed. The saved speed is
 * an index into both the button list and the GameSpeed table, so the two must keep the same order.
 * A click saves the next index, and Reflesh then shows that button and sets the time scale.
 */
#include "ui/controls/KVO_UIToggleActiveButton.h"

#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

KVO_List_UserDataInt& SavedSpeed() {
    return *KVO_System::UserData()->GetInt("PRM_INT_GAME_SPEED");
}

}  // namespace

void KVO_UIToggleActiveButton::Describe(Fields<KVO_UIToggleActiveButton>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_toggleButtonList", &KVO_UIToggleActiveButton::m_toggleButtonList).Required();
    a_fields.Method("Setup", &KVO_UIToggleActiveButton::Setup);
}

void KVO_UIToggleActiveButton::OnStart() {
    for (int index = 0; index < std::ssize(m_toggleButtonList); ++index) {
        m_toggleButtonList[index]->SetClickCallback([this](int a_index) { return OnClickButton(a_index); }, index);
    }
    Reflesh();
}

void KVO_UIToggleActiveButton::Setup() {
    // A control that is not live leaves the time scale untouched.
    if (IsLive()) Reflesh();
}

void KVO_UIToggleActiveButton::Reflesh() {
    const int speed = SavedSpeed().GetValue();
    for (int index = 0; index < std::ssize(m_toggleButtonList); ++index) {
        m_toggleButtonList[index]->SetActive(index == speed);
    }
    Clock::SetTimeScale(KVO_System::Parameter()->SystemParam().GameSpeed.at(speed));
}

Task KVO_UIToggleActiveButton::OnClickButton(int a_index) {
    // Wraps round at the end of the list: with three buttons, 0 goes to 1, 1 to 2 and 2 back to 0.
    SavedSpeed().SetValue((a_index + 1) % std::ssize(m_toggleButtonList));
    Reflesh();
    return {};
}
