/*
 * Takes the title screen from setup to the press that leads home. OnStart locks the start button,
 * OnPreSetup fills in the version and the logo for the current language, and OnPostSetup plays the
 * opening and unlocks the button once the animator idles. Until then OnUpdate turns a pointer
 * press into a skip.
 */
#include "framework/title/KVO_Title.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "ui/controls/KVO_UIButton.h"

void KVO_Title::Describe(Fields<KVO_Title>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_uiStartButton", &KVO_Title::m_uiStartButton).Required();
    a_fields.Add("m_animator", &KVO_Title::m_animator).Required();
    a_fields.Add("m_silhouetteMode", &KVO_Title::m_silhouetteMode);
    a_fields.Add("m_silhouetteColor", &KVO_Title::m_silhouetteColor);
    a_fields.Add("m_titleLogoSprite", &KVO_Title::m_titleLogoSprite).Required();
    a_fields.Add("m_titleLogoEffectSprite", &KVO_Title::m_titleLogoEffectSprite).Required();
    a_fields.Add("m_titleLogoSpriteNameJP", &KVO_Title::m_titleLogoSpriteNameJP).Required();
    a_fields.Add("m_titleLogoSpriteNameEN", &KVO_Title::m_titleLogoSpriteNameEN).Required();
    a_fields.Add("m_versionLabel", &KVO_Title::m_versionLabel).Required();
}

void KVO_Title::OnStart() {
    m_uiStartButton->SetButtonEnabled(false);
    m_uiStartButton->SetClickCallback(OnClickStart);
}

Task KVO_Title::OnPreSetup() {
    const KVO_Localize* texts = KVO_System::Localize();
    m_versionLabel->SetText(texts->GetText("TXT_UI_VERSION", {{"[version]", KVO_System::Version()}}) + "  ");
    const bool isJapanese = texts->CurrentLanguage() == KVO_Localize::Language::JPN;
    // Every language but Japanese gets the EN logo. Both sprites take the same art, so that the
    // effect fits the logo under it.
    const SpriteArt& logo = isJapanese ? m_titleLogoSpriteNameJP : m_titleLogoSpriteNameEN;
    m_titleLogoSprite->SetArt(logo);
    m_titleLogoEffectSprite->SetArt(logo);
    return {};
}

Task KVO_Title::OnPostSetup() {
    m_animator->SetBool("IsOpen", true);
    // The state is first asked for after one frame, so the button is never unlocked in the frame
    // that starts the opening.
    do {
        co_await NextFrame();
    } while (!m_animator->IsInState("MOT_TITLE_IDLE"));
    m_uiStartButton->SetButtonEnabled(true);
}

void KVO_Title::OnUpdate() {
    // The locked button marks the opening as still running; once it is unlocked, presses belong to
    // it alone.
    if (m_uiStartButton->buttonEnabled() || !Input::IsPointerDown()) return;
    m_animator->SetBool("Skip", true);
    m_animator->SetBool("IsOpen", true);
}

void KVO_Title::CleanUp() {
    KVO_GlobalCommand::ResetHome();
}

Task KVO_Title::OnClickStart() {
    KVO_GlobalCommand::GoHome();
    return {};
}
