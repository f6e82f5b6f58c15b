/*
 * Registers the components that make up the heroine, grouped as the character itself, her face,
 * her dressing and her springs, with the view and managers last.
 */
#include "app/ComponentTypes.h"

#include "meta/heroine/HeroineView.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaCompornentDisabler.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/heroine/KVO_Chara_LinkageBone.h"
#include "meta/heroine/KVO_Emotion.h"
#include "meta/heroine/dressing/KVO_Chara_DressingContents.h"
#include "meta/heroine/dressing/RZT_CharaParts.h"
#include "meta/heroine/dressing/RZT_CharaPartsManager.h"
#include "meta/heroine/face/KVO_Chara_Face.h"
#include "meta/heroine/face/KVO_Chara_PositionSlider.h"
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"
#include "meta/heroine/springs/KVO_SpringBone.h"
#include "meta/heroine/springs/KVO_SpringCollider.h"
#include "meta/heroine/springs/KVO_SpringManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"

void RegisterHeroineTypes() {
    // KVO_Chara is a separate type from the battle's LQM::Object::Character::Chara, which
    // RegisterFighterTypes lists.
    RegisterComponents<KVO_Chara, KVO_Chara_LinkageBone, KVO_CharaCompornentDisabler>();
    RegisterComponents<KVO_Chara_Face, KVO_Chara_PositionSlider, KVO_Chara_ToggleObjects>();
    RegisterComponents<KVO_Chara_DressingContents, RZT_CharaParts, RZT_CharaPartsManager>();
    RegisterComponents<KVO_SpringBone, KVO_SpringCollider, KVO_SpringManager>();
    // KVO_ScenarioManager comes from the scenario folder and is registered here, beside the
    // heroine's managers.
    RegisterComponents<HeroineView, KVO_CharaManager, KVO_Emotion, KVO_ScenarioManager>();
}
