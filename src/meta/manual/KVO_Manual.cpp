/*
 * Shows the help page for the topic selected in a list, and keeps the two in step by polling.
 * Setup names the rows, opens the list and draws the first page. After that a check in each frame
 * compares the selection with m_shownTopic and redraws when they differ. Text keys and picture
 * names are built from the topic number, so texts and pictures must share one numbering.
 */
#include "meta/manual/KVO_Manual.h"

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UIText.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace {

constexpr int kTopicsPerAtlas = 16;

std::string TitleKey(int a_topic) {
    return "TXT_MANUAL_ITEM_" + std::to_string(a_topic);
}

}  // namespace

void KVO_Manual::Describe(Fields<KVO_Manual>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_comboBox", &KVO_Manual::m_comboBox).Required();
    a_fields.Add("m_scrollView", &KVO_Manual::m_scrollView).Required();
    a_fields.Add("m_itemName", &KVO_Manual::m_itemName).Required();
    a_fields.Add("m_text", &KVO_Manual::m_text).Required();
    a_fields.Add("m_itemPanel", &KVO_Manual::m_itemPanel).Required();
    a_fields.Add("m_itemSprite", &KVO_Manual::m_itemSprite).Required();
    a_fields.Add("m_atlasList", &KVO_Manual::m_atlasList).Required();
    a_fields.Add("m_isSave", &KVO_Manual::m_isSave);
}

Task KVO_Manual::OnPreSetup() {
    HideHeader();
    for (int topic = 0; topic < kTopicCount; ++topic)
        m_comboBox->GetItemButtonIndex(topic)->SetTextKey(TitleKey(topic));
    co_await m_comboBox->CoOpen(kTopicCount, KVO_UIComboBoxWindow::AutoSelectType::None);
    _Update();
}

void KVO_Manual::OnUpdate() {
    if (IsSetup()) _Update();
}

Task KVO_Manual::CoEnd() {
    if (m_isSave) KVO_System::UserData()->SaveLater(true);
    return {};
}

void KVO_Manual::_Update() {
    const int topic = m_comboBox->GetSelectedId();
    // m_shownTopic starts at -1, so topic 0 still counts as a change on the first call.
    if (std::exchange(m_shownTopic, topic) == topic) return;
    m_itemName->SetText(ui::TextOf(TitleKey(topic)));
    m_text->SetTextKey("TXT_MANUAL_MESSAGE_" + std::to_string(topic));
    // Topics 0 to 15 use sheet 0 and 16 to 20 use sheet 1, so m_atlasList needs two entries; at()
    // throws when one is missing.
    m_itemSprite->SetArt(fmt::format("{}/UI_MANUAL_{}", m_atlasList.at(topic / kTopicsPerAtlas), topic));
    // Showing the page afresh replays its entrance.
    m_itemPanel->SetActive(false);
    m_itemPanel->SetActive(true);
}
