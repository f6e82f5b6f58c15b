/*
 * Switches through the languages and checks that the labels below three root nodes fit their
 * boxes.
 */
#include "battle/screens/ScreensTest.h"
#include "framework/localization/KVO_Localize.h"

namespace {

using BattleTexts = ScreensTest;

TEST_F(BattleTexts, FitTheirBoxesInEveryLanguage) {
    m_game.TapWhenReady("Start");
    // Loaded on top, so that the ranking and the battle's own screens can be searched together.
    TheWorld().LoadScene("Ranking", World::Load::OnTop);
    for (int language = 0; language < KVO_Localize::kLanguageCount; ++language) {
        KVO_System::Localize()->SetLanguage(static_cast<KVO_Localize::Language>(language));
        m_game.Wait(0.5);
        for (const char* root : {"BattleScreens", "BattleServices", "Ranking"}) {
            // Inactive labels count too, since closed pop-ups hold text as well.
            for (const Label* label : TheWorld().FindNode(root)->GetAllBelow<Label>(Search::IncludeInactive)) {
                EXPECT_TRUE(label->Fits(24)) << label->GetNode()->Path() << ": " << label->Text();
            }
        }
    }
}

}  // namespace
