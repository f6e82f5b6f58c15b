// The shared windows that commands open: rules, notes, languages, the review request and the data patch.

#include <algorithm>

#include "engine/services/Desktop.h"
#include "engine/text/Label.h"
#include "framework/Prelude.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"

namespace {

using Language = KVO_Localize::Language;

constexpr int kLicenceButton = 0;
constexpr int kReleaseNoteButton = 1;
constexpr float kLanguageFadeSeconds = 0.25f;

// Returns only after the window has closed, so callers can then read what was chosen in it.
Task CoShow(KVO_UIWindow* a_window) {
    co_await a_window->CoOpen();
    co_await a_window->CoWaitClosed();
}

/// Texts that code has already read are not refreshed, so a new language starts over from the logo.
Task CoRestartIn(Language a_language) {
    Node* block = KVO_System::UICommon()->CollisionBlock();
    block->SetActive(true);
    // The screen goes black before the language changes, so the player does not see texts switch
    // one by one.
    co_await KVO_System::Fade()->CoBlackOut(kLanguageFadeSeconds);
    KVO_System::Localize()->SetLanguage(a_language);
    KVO_System::UserData()->Save(true);
    KVO_System::SceneManager()->GotoLogo();
    block->SetActive(false);
}

}  // namespace

Task KVO_GlobalCommand::CoRuleGame(std::string a_argv) {
    // An empty argument falls back on the prefix stored in m_gameRulePrefix. A prefix of ABC gives
    // the title key ABC_TITLE and the pages whose keys GetKeyList finds for ABC_MESSAGE_.
    const std::string& prefix = a_argv.empty() ? m_gameRulePrefix : a_argv;
    KVO_UICommonRulePopupWindow* rules = KVO_System::UICommon()->RulePopup();
    if (prefix.empty()) {
        // The bare suffix would match the pages of every game.
        rules->SetText("", {});
    } else {
        rules->SetText(prefix + "_TITLE", KVO_System::Localize()->GetKeyList(prefix + "_MESSAGE_"));
    }
    co_await CoShow(rules);
}

Task KVO_GlobalCommand::CoReleaseNote() {
    std::vector<std::string> pages = KVO_System::Localize()->GetKeyList("TXT_RELEASENOTE_MESSAGE_");
    // The pages are shown in the reverse of the order GetKeyList gives: 1, 2, 3 becomes 3, 2, 1.
    std::ranges::reverse(pages);
    KVO_UICommonRulePopupWindow* notes = KVO_System::UICommon()->ReleaseNote();
    notes->SetText("TXT_RELEASENOTE_TITLE", std::move(pages));
    co_await CoShow(notes);
}

Task KVO_GlobalCommand::CoOpenOther() {
    KVO_UIWindow* menu = KVO_System::UICommon()->OtherPopup();
    co_await CoShow(menu);
    // The menu has closed by now, so the second window never lies over it. Any other return value
    // simply ends the command.
    if (menu->GetReturnParam() == kLicenceButton) {
        co_await CoShow(KVO_System::UICommon()->LicensePopup());
    } else if (menu->GetReturnParam() == kReleaseNoteButton) {
        co_await CoReleaseNote();
    }
}

// Lets the player mark a language and applies the mark only after the list has been closed with a
// decision. Until then the choice lives in m_languagePopupIndex alone.
Task KVO_GlobalCommand::CoOpenLanguage() {
    KVO_UIComboBoxWindow* list = KVO_System::UICommon()->LanguagePopup();
    const Language current = KVO_System::Localize()->CurrentLanguage();
    // While no language is set the player cannot back out: the close button is hidden and INT is
    // marked beforehand.
    const bool mustChoose = current == Language::NONE;
    m_languagePopupIndex = static_cast<int>(mustChoose ? Language::INT : current);
    RefleshLanguagePopup();
    list->CloseButton()->SetActive(!mustChoose);
    co_await list->CoOpen(KVO_Localize::kLanguageCount, AutoSelectType::CheckMark);
    list->EnterButton()->SetButtonEnabled(false);
    co_await list->CoWaitClosed();

    const auto marked = static_cast<Language>(m_languagePopupIndex);
    // Deciding on the language already in use does nothing. On a first choice the current language
    // is NONE, so even the INT marked beforehand leads to a restart.
    if (list->IsDecide() && marked != KVO_System::Localize()->CurrentLanguage()) co_await CoRestartIn(marked);
}

// Runs on a click in the list and only moves the mark; CoOpenLanguage does the switching.
Task KVO_GlobalCommand::CoChangeLanguage(int a_index) {
    m_languagePopupIndex = a_index;
    RefleshLanguagePopup();
    co_return;
}

// Writes every item anew, because moving the mark changes two of them. An item's place in the list
// is also its Language value, which is why the marked index can be cast back.
void KVO_GlobalCommand::RefleshLanguagePopup() {
    const KVO_Localize* texts = KVO_System::Localize();
    for (int index = 0; index < KVO_Localize::kLanguageCount; ++index) {
        KVO_UIButton* item = KVO_System::UICommon()->LanguagePopup()->GetItemButtonIndex(index);
        item->SetClickCallback([this](int a_index) { return CoChangeLanguage(a_index); }, index);
        // 0 shows the check and -1 removes it: with index 2 marked, item 2 gets 0 and the others
        // -1.
        item->SetCheck(index == m_languagePopupIndex ? 0 : -1);
        item->GetTextLabelIndex(0)->SetText(texts->GetText(fmt::format("TXT_UI_SETTING_LANGUAGE_{}", index)));
        item->GetTextLabelIndex(1)->SetText(texts->GetText(fmt::format("TXT_UI_SETTING_LANGUAGE_T_{}", index)));
    }
}

Task KVO_GlobalCommand::CoReview() {
    // Lives in this coroutine's frame, so it outlasts the wait as CoAsk requires.
    Question review = Question::FromStem("TXT_REVIEW");
    co_await review.CoAlert();
    if (review.m_isYes)
        Desktop::Instance().OpenLink(KVO_System::Parameter()->GetGlobalString("CONST_STR_Android_Review"));
    // Set after either answer: it records that the question was put, not what the player said.
    KVO_System::UserData()->GetFlag("PRM_FLAG_IS_REVIEW_POPUP")->SetValue(true);
}

// Takes the listed items back, refunds their price, resets the heroine's look and starts over from
// the logo. The first half only collects; the user data changes after the notice has closed.
Task KVO_GlobalCommand::CoExecPatch_1_1_1() {
    KVO_UserDataManager* saved = KVO_System::UserData();
    const KVO_Localize* texts = KVO_System::Localize();
    std::vector<KVO_List_UserDataInventory*> items;
    std::string itemNames;
    int refund = 0;
    for (const int id : KVO_System::Parameter()->Patch_1_1_1_ItemList()) {
        KVO_List_UserDataInventory* item = saved->GetInventory(id);
        // An id without an inventory entry is neither named in the notice nor refunded.
        if (!item) continue;
        items.push_back(item);
        itemNames += texts->GetText("TXT_INDEX") + item->GetItemName() + "\n";
        // The same sum is shown in the notice and paid out later: items priced 300 and 500 make
        // 800.
        refund += item->GetPrice();
    }

    KVO_System::Sound()->PlaySE("SE_OPEN_NOTICE", 1);
    KVO_UICommonAgreePopupWindow* notice = KVO_System::UICommon()->AgreePopup();
    const std::string message =
        texts->GetText("TXT_PATCHPROGRAM_1_1_1_MESSAGE", {{"[ITEMS]", itemNames}, {"[COUNT]", std::to_string(refund)}});
    notice->SetText("TXT_PATCHPROGRAM_1_1_1_TITLE", message, "TXT_PATCHPROGRAM_1_1_1_OK");
    co_await CoShow(notice);

    // Taken only now, with the refund: quitting while the notice shows would otherwise save the loss alone.
    for (KVO_List_UserDataInventory* item : items) item->ForceStateNew();
    saved->AddGameMoney(refund);
    // Set before the save below, so the new version is stored together with the refund and the
    // loss of the items.
    saved->GetString("PRM_STR_VERSION_INFO")->SetValue("1.1.1");
    // She goes back to the pieces numbered 0, so that she does not go on wearing something that
    // was just taken. Without a heroine this step is skipped.
    if (KVO_Chara* heroine = KVO_System::CharaManager()->GetChara()) {
        heroine->SetCostume("PRM_INV_COSTUME_0");
        heroine->SetHairStyle("PRM_INV_HAIRSTYLE_0");
        heroine->SetSilhouette("PRM_INV_SILHOUETTE_0");
    }
    saved->Save(true);
    KVO_System::SceneManager()->GotoScene(Scene::Logo);
}
