/*
 * Compares a stored end date with the present time in each update and shows the result as text and
 * colour. The date entry is looked up until it is found and then kept. TextFor and the sprite
 * colour both treat a rest of zero as expired, so they change together.
 */
#include "runner/hud/RZT_UIValidTime.h"

#include <fmt/format.h>

#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_DateTime.h"

namespace {

constexpr int kSecondsInMinute = 60;

std::string TextFor(std::int64_t a_restSeconds) {
    if (a_restSeconds <= 0) return KVO_System::Localize()->GetText("TXT_CHARACHANGE_INVALID_PERIOD");
    // Minutes are not carried into hours: 125 seconds gives "02:05" and 3600 gives "60:00".
    const std::string time =
        fmt::format("{:02}:{:02}", a_restSeconds / kSecondsInMinute, a_restSeconds % kSecondsInMinute);
    return KVO_System::Localize()->GetText("TXT_CHARACHANGE_VALID_TIME", {{"[TIME]", time}});
}

}  // namespace

void RZT_UIValidTime::Describe(Fields<RZT_UIValidTime>& a_fields) {
    a_fields.Add("m_spriteBase", &RZT_UIValidTime::m_spriteBase);
    a_fields.Add("m_label", &RZT_UIValidTime::m_label).Required();
    a_fields.Add("m_animatedAlpha", &RZT_UIValidTime::m_animatedAlpha).Required();
    a_fields.Add("m_validColor", &RZT_UIValidTime::m_validColor);
    a_fields.Add("m_invalidColor", &RZT_UIValidTime::m_invalidColor);
}

void RZT_UIValidTime::OnUpdate() {
    if (!m_userData) m_userData = KVO_System::UserData()->GetDate("PRM_DATE_REWARE_VALID_PERIOD");
    // Until the entry exists, the alpha, colours and text stay as they are.
    if (!m_userData) return;
    // The alpha alone hides the display; the text and colours are still updated underneath.
    m_animatedAlpha->SetAlpha(KVO_System::GlobalCommand()->IsCurrentCharaTimeLimit() ? 1 : 0);
    const std::int64_t rest = KVO_DateTime::SecondsBetween(KVO_DateTime::UnixNow(), m_userData->GetValue());
    for (const Ref<Sprite>& sprite : m_spriteBase) sprite->SetColor(rest > 0 ? m_validColor : m_invalidColor);
    m_label->SetText(TextFor(rest));
}
