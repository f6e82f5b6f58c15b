// The YAML columns of every design-table row.
#include "engine/core/Fields.h"
#include "framework/tables/KVO_Parameter.h"

using engine::Fields;

// Each Add ties a column name to a pointer to member, not to a value in some row. One description
// can therefore serve any number of rows, and no row is touched while it is being built. The other
// Describe functions below work the same way. A new column needs both a member in the row struct
// and an Add here.
void KVO_List_SystemParam::Describe(Fields<KVO_List_SystemParam>& a_fields) {
    using Row = KVO_List_SystemParam;
    // The column name is a string of its own, so renaming the member leaves the column as it was.
    // To rename a column, change this string and the tables together.
    a_fields.Add("scoreStar", &Row::scoreStar);
    a_fields.Add("scoreRainbowStar", &Row::scoreRainbowStar);
    a_fields.Add("scoreTime", &Row::scoreTime);
    a_fields.Add("scoreLife", &Row::scoreLife);
    a_fields.Add("cureStaminaSeconds", &Row::cureStaminaSeconds);
    a_fields.Add("dailyMissionSeconds", &Row::dailyMissionSeconds);
    a_fields.Add("dailyMissionChangeSeconds", &Row::dailyMissionChangeSeconds);
    // Only this column, messageSpeed and GameSpeed are marked Required in this row.
    a_fields.Add("frameRate", &Row::frameRate).Required();
    a_fields.Add("messageSpeed", &Row::messageSpeed).Required();
    a_fields.Add("addPlayAdGameCount", &Row::addPlayAdGameCount);
    a_fields.Add("addMissAdGameCount", &Row::addMissAdGameCount);
    // The tables must use this spelling of the column.
    a_fields.Add("addPenarlyAdGameCount", &Row::addPenarlyAdGameCount);
    a_fields.Add("displayAdGameCount", &Row::displayAdGameCount);
    a_fields.Add("reviewRank", &Row::reviewRank);
    a_fields.Add("honkiAPRate", &Row::honkiAPRate);
    a_fields.Add("honkiCreditRate", &Row::honkiCreditRate);
    a_fields.Add("honkiExpRate", &Row::honkiExpRate);
    a_fields.Add("creditOffPer", &Row::creditOffPer);
    // YAML keys are case-sensitive, so "ExpOffPer" and "GameSpeed" need their capitals in the
    // table, although the other columns of this row begin in lower case.
    a_fields.Add("ExpOffPer", &Row::ExpOffPer);
    a_fields.Add("GameSpeed", &Row::GameSpeed).Required();
}

// FindStage asks for a stage by game type and stage number together. The row also carries m_id and
// m_index as separate numbers, so do not use one of the three in place of another.
void KVO_List_StageParam::Describe(Fields<KVO_List_StageParam>& a_fields) {
    using Row = KVO_List_StageParam;
    a_fields.Add("m_id", &Row::m_id);
    // The only column of a stage that is marked Required.
    a_fields.Add("m_gametype", &Row::m_gametype).Required();
    a_fields.Add("m_stagenum", &Row::m_stagenum);
    a_fields.Add("m_index", &Row::m_index);
    a_fields.Add("m_stamina", &Row::m_stamina);
    a_fields.Add("m_moveRate", &Row::m_moveRate);
    a_fields.Add("m_credit_clearpoint", &Row::m_credit_clearpoint);
    a_fields.Add("m_credit_initialbonus", &Row::m_credit_initialbonus);
    a_fields.Add("m_exp_clearpoint", &Row::m_exp_clearpoint);
    a_fields.Add("m_exp_initialbonus", &Row::m_exp_initialbonus);
    a_fields.Add("m_scenarioId", &Row::m_scenarioId);
    a_fields.Add("m_serifType", &Row::m_serifType);
    a_fields.Add("m_newIcon", &Row::m_newIcon);
    // Names records what kind of thing the text refers to. This column, m_back, m_backFront and
    // m_nature refer to a "template", while m_bgm refers to a "cue"; a new column that points to
    // an asset should carry the mark that fits it.
    a_fields.Add("m_stagePrefab", &Row::m_stagePrefab).Names("template");
    // Holds a cue name rather than a resource name, so the lookup that suits it is
    // FindSoundForCueName and not FindSoundForResourceName.
    a_fields.Add("m_bgm", &Row::m_bgm).Names("cue");
    a_fields.Add("m_back", &Row::m_back).Names("template");
    a_fields.Add("m_backFront", &Row::m_backFront).Names("template");
    a_fields.Add("m_nature", &Row::m_nature).Names("template");
    a_fields.Add("m_hard", &Row::m_hard);
    a_fields.Add("m_timeLimit", &Row::m_timeLimit);
    a_fields.Add("m_enableTiredTime", &Row::m_enableTiredTime);
    a_fields.Add("m_enableTiredDamage", &Row::m_enableTiredDamage);
    a_fields.Add("m_tiredOffset", &Row::m_tiredOffset);
    a_fields.Add("m_cureTired", &Row::m_cureTired);
    a_fields.Add("m_isThunderStart", &Row::m_isThunderStart);
    a_fields.Add("m_isRainEnd", &Row::m_isRainEnd);
    a_fields.Add("m_isEnableLensFlare", &Row::m_isEnableLensFlare);
    a_fields.Add("m_isEnding", &Row::m_isEnding);
    a_fields.Add("m_isTutorial", &Row::m_isTutorial);
    a_fields.Add("m_difficultyKey", &Row::m_difficultyKey);
    a_fields.Add("m_clearFlagKey", &Row::m_clearFlagKey);
    a_fields.Add("m_isReview", &Row::m_isReview);
}

// No column here is marked Required and none is marked as a reference. Where a row supplies no
// value, the member's initialiser in the struct is what counts, so changing an initialiser can
// change characters whose rows leave that column out.
void KVO_List_CharaParam::Describe(Fields<KVO_List_CharaParam>& a_fields) {
    using Row = KVO_List_CharaParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("enabled", &Row::enabled);
    a_fields.Add("life", &Row::life);
    a_fields.Add("tiredOffset", &Row::tiredOffset);
    a_fields.Add("runSpeed", &Row::runSpeed);
    a_fields.Add("dashSpeedRate", &Row::dashSpeedRate);
    a_fields.Add("dashTime", &Row::dashTime);
    a_fields.Add("jumpSpeed", &Row::jumpSpeed);
    a_fields.Add("jumpThreshold", &Row::jumpThreshold);
    a_fields.Add("gravity", &Row::gravity);
    a_fields.Add("hover", &Row::hover);
    a_fields.Add("hoverTime", &Row::hoverTime);
    a_fields.Add("fallSpeedMax", &Row::fallSpeedMax);
    a_fields.Add("fallWallingSpeedMax", &Row::fallWallingSpeedMax);
    a_fields.Add("jumpUpTimeMin", &Row::jumpUpTimeMin);
    a_fields.Add("doubleJumpCount", &Row::doubleJumpCount);
    a_fields.Add("doubleJumpSpeed", &Row::doubleJumpSpeed);
    a_fields.Add("balloonJumpSpeed", &Row::balloonJumpSpeed);
    a_fields.Add("avoidCoolTime", &Row::avoidCoolTime);
    a_fields.Add("noDamageTime", &Row::noDamageTime);
    a_fields.Add("recoverySmallTime", &Row::recoverySmallTime);
    a_fields.Add("recoveryLargeTime", &Row::recoveryLargeTime);
    a_fields.Add("restTimeIndex", &Row::restTimeIndex);
    a_fields.Add("additionalTime", &Row::additionalTime);
    a_fields.Add("isWeapSpike", &Row::isWeapSpike);
    // Member and column share this spelling; a table that writes the word differently does not
    // name this column.
    a_fields.Add("isRecieve", &Row::isRecieve);
    a_fields.Add("isRollingAttack", &Row::isRollingAttack);
    a_fields.Add("isRecoveryFallout", &Row::isRecoveryFallout);
    a_fields.Add("isSway", &Row::isSway);
    a_fields.Add("scoreRate", &Row::scoreRate);
}

// Describes one step of the rank ladder; FindRank is the lookup for these rows.
void KVO_List_RankParam::Describe(Fields<KVO_List_RankParam>& a_fields) {
    using Row = KVO_List_RankParam;
    // Required because a rank left at its initial 0 would look like a real number to a lookup.
    a_fields.Add("m_rank", &Row::m_rank).Required();
    // Not marked Required, and its initial value has a meaning: 0 stands for the top rank. A row
    // with m_rank 5 and no value here keeps 0 and so says that nothing comes after rank 5. Write
    // the amount out for each rank below the top.
    a_fields.Add("m_nextrank_exp", &Row::m_nextrank_exp);
    a_fields.Add("m_stamina", &Row::m_stamina);
}

void KVO_List_MissionParam::Describe(Fields<KVO_List_MissionParam>& a_fields) {
    using Row = KVO_List_MissionParam;
    // The number that FindMission is given, which is why it is the one column marked Required.
    a_fields.Add("m_id", &Row::m_id).Required();
    // Stored as a plain int although it stands for a KVO_Define_MissionType. Renumbering that type
    // changes the meaning of rows already written.
    a_fields.Add("m_condition", &Row::m_condition);
    a_fields.Add("m_count", &Row::m_count);
    // The only float of the row. It starts at 0, so a mission with no weight given has weight 0,
    // not 1.
    a_fields.Add("m_weight", &Row::m_weight);
    a_fields.Add("m_reward", &Row::m_reward);
}

// A row reads as a sentence: if m_comparativeValue1 stands in the relation m_inequality to
// m_comparativeValue2, change m_name by way of m_changeValue. The three comparison columns belong
// together, and editing one alone changes the test.
void KVO_List_FlagConditionParam::Describe(Fields<KVO_List_FlagConditionParam>& a_fields) {
    using Row = KVO_List_FlagConditionParam;
    // Names and Required can be chained on one Add, so this column is both a reference to an
    // "entry" and a column marked as needed.
    a_fields.Add("m_name", &Row::m_name).Names("entry").Required();
    // Starts at 1 in the struct, unlike the other numbers of this row, which start at 0. A row
    // that only needs the value 1 can leave it out.
    a_fields.Add("m_changeValue", &Row::m_changeValue);
    // Both sides are kept as text and marked "operand", a different kind from the "entry" of
    // m_name. Working out what an operand stands for is left to the code that evaluates the
    // condition.
    a_fields.Add("m_comparativeValue1", &Row::m_comparativeValue1).Names("operand");
    a_fields.Add("m_inequality", &Row::m_inequality);
    a_fields.Add("m_comparativeValue2", &Row::m_comparativeValue2).Names("operand");
    a_fields.Add("m_unlockMessageId", &Row::m_unlockMessageId);
}

// Has the same three columns as KVO_List_ResultRankParam, but the threshold is measured in money
// won.
void KVO_List_ResultChocoChipParam::Describe(Fields<KVO_List_ResultChocoChipParam>& a_fields) {
    using Row = KVO_List_ResultChocoChipParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("m_threshold", &Row::m_threshold);
    a_fields.Add("m_scenarioGroup", &Row::m_scenarioGroup);
}

// Here the threshold is a rank. A threshold of 10 means rank 10 in this table and an amount of 10
// in the one above, so rows cannot be moved between the two, though their columns match.
void KVO_List_ResultRankParam::Describe(Fields<KVO_List_ResultRankParam>& a_fields) {
    using Row = KVO_List_ResultRankParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("m_threshold", &Row::m_threshold);
    a_fields.Add("m_scenarioGroup", &Row::m_scenarioGroup);
}

void KVO_List_GlobalStringParam::Describe(Fields<KVO_List_GlobalStringParam>& a_fields) {
    using Row = KVO_List_GlobalStringParam;
    // The name that GetGlobalString is asked for.
    a_fields.Add("m_name", &Row::m_name).Required();
    // Carries no Required mark. Since a failed lookup also gives an empty text, a row whose value
    // is empty looks to the caller just like a missing name.
    a_fields.Add("m_value", &Row::m_value);
}

// Serves both the music table and the effects table, since both hold this row type. A column added
// or marked here applies to both.
void KVO_List_Sound::Describe(Fields<KVO_List_Sound>& a_fields) {
    using Row = KVO_List_Sound;
    a_fields.Add("cueName", &Row::cueName).Required();
    // FindSoundForResourceName searches by this name, yet only cueName is marked Required. A sound
    // meant to be found by resource must have this column filled in.
    a_fields.Add("resourceName", &Row::resourceName);
    a_fields.Add("onMemory", &Row::onMemory);
    a_fields.Add("isLoop", &Row::isLoop);
    a_fields.Add("volume", &Row::volume);
    a_fields.Add("isStopSceneChange", &Row::isStopSceneChange);
    a_fields.Add("isSingleNode", &Row::isSingleNode);
}

// Describes a single record, not a list, so each count is given once for the whole game, with
// music and effects kept apart.
void KVO_List_SoundSystem::Describe(Fields<KVO_List_SoundSystem>& a_fields) {
    using Row = KVO_List_SoundSystem;
    a_fields.Add("bgmCueCount", &Row::bgmCueCount);
    a_fields.Add("seCueCount", &Row::seCueCount);
}

void KVO_List_Particle::Describe(Fields<KVO_List_Particle>& a_fields) {
    using Row = KVO_List_Particle;
    // The text that FindParticle is given, and the only column marked Required.
    a_fields.Add("key", &Row::key).Required();
    a_fields.Add("num", &Row::num);
    a_fields.Add("loop", &Row::loop);
}

// Several rows may share a scenario_id, which is why GetScenarioList returns a list and
// GetScenarioGroup removes repeats. With rows of ids 7, 7 and 9 in group 2, GetScenarioGroup(2)
// gives 7 and 9, in that order. The order of the rows in the table therefore matters.
void KVO_List_Scenario::Describe(Fields<KVO_List_Scenario>& a_fields) {
    using Row = KVO_List_Scenario;
    a_fields.Add("scenario_id", &Row::scenario_id);
    a_fields.Add("group_type", &Row::group_type);
    a_fields.Add("balloon_type", &Row::balloon_type);
    a_fields.Add("motion", &Row::motion);
    a_fields.Add("emotion", &Row::emotion);
    a_fields.Add("eye_type", &Row::eye_type);
    a_fields.Add("mayu_type", &Row::mayu_type);
    a_fields.Add("mouth_type", &Row::mouth_type);
    a_fields.Add("face_type", &Row::face_type);
    // Marked as a reference to a "text", whereas the three text columns after it carry no mark.
    // Supporting one more language in this way takes a new member and a new Add.
    a_fields.Add("name_key", &Row::name_key).Names("text");
    a_fields.Add("text_jpn", &Row::text_jpn);
    a_fields.Add("text_int", &Row::text_int);
    a_fields.Add("text_zhc", &Row::text_zhc);
}

// Uses the same comparison of two operands as KVO_List_FlagConditionParam, but the row leads to a
// scenario id instead of a change to a saved value. Keep the column names and marks of the two in
// step.
void KVO_List_ScenarioCondition::Describe(Fields<KVO_List_ScenarioCondition>& a_fields) {
    using Row = KVO_List_ScenarioCondition;
    a_fields.Add("m_id", &Row::m_id);
    a_fields.Add("m_scenarioId", &Row::m_scenarioId);
    a_fields.Add("m_comparativeValue1", &Row::m_comparativeValue1).Names("operand");
    a_fields.Add("m_inequality", &Row::m_inequality);
    a_fields.Add("m_comparativeValue2", &Row::m_comparativeValue2).Names("operand");
}

void KVO_List_DressingParam::Describe(Fields<KVO_List_DressingParam>& a_fields) {
    using Row = KVO_List_DressingParam;
    a_fields.Add("id", &Row::id);
    // Ties the row to an entry by name and not by number, so renaming that entry means editing
    // this column too. The row's own id is not the link.
    a_fields.Add("m_inventoryName", &Row::m_inventoryName).Names("entry").Required();
    a_fields.Add("m_resources", &Row::m_resources);
}

// Links to its entry by name, as a dressing row does, but describes the look with a type and a
// colour instead of resources.
void KVO_List_SilhouetteParam::Describe(Fields<KVO_List_SilhouetteParam>& a_fields) {
    using Row = KVO_List_SilhouetteParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("m_inventoryName", &Row::m_inventoryName).Names("entry").Required();
    a_fields.Add("m_type", &Row::m_type);
    // The colour is split over three columns, and there is none for opacity.
    a_fields.Add("m_colorR", &Row::m_colorR);
    a_fields.Add("m_colorG", &Row::m_colorG);
    a_fields.Add("m_colorB", &Row::m_colorB);
}

// The texts come in pairs of subtitle and message: items 0, 1 and 2, then the comment. The pairs
// are fixed members and not a list, so a fourth item needs two more members and two more Adds,
// each marked "text".
void KVO_List_ProfileParam::Describe(Fields<KVO_List_ProfileParam>& a_fields) {
    using Row = KVO_List_ProfileParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("item0_subtitleKey", &Row::item0_subtitleKey).Names("text");
    a_fields.Add("item0_messageKey", &Row::item0_messageKey).Names("text");
    a_fields.Add("item1_subtitleKey", &Row::item1_subtitleKey).Names("text");
    a_fields.Add("item1_messageKey", &Row::item1_messageKey).Names("text");
    a_fields.Add("item2_subtitleKey", &Row::item2_subtitleKey).Names("text");
    a_fields.Add("item2_messageKey", &Row::item2_messageKey).Names("text");
    a_fields.Add("comment_subtitleKey", &Row::comment_subtitleKey).Names("text");
    a_fields.Add("comment_messageKey", &Row::comment_messageKey).Names("text");
    // Refers to an "entry", unlike the text keys above, so a text key does not belong here.
    a_fields.Add("release_inventory", &Row::release_inventory).Names("entry");
}

// Stamina, rewards and rates for a game type and level lie side by side in one flat row. No column
// is marked Required, so values that are left out fall back on the struct's initialisers.
void KVO_List_FreeBattleParam::Describe(Fields<KVO_List_FreeBattleParam>& a_fields) {
    using Row = KVO_List_FreeBattleParam;
    a_fields.Add("m_gametype", &Row::m_gametype);
    a_fields.Add("m_level", &Row::m_level);
    a_fields.Add("m_aiIndex", &Row::m_aiIndex);
    a_fields.Add("m_staminaBase", &Row::m_staminaBase);
    a_fields.Add("m_credit_clearpoint", &Row::m_credit_clearpoint);
    a_fields.Add("m_exp_clearpoint", &Row::m_exp_clearpoint);
    a_fields.Add("m_firstRate", &Row::m_firstRate);
    a_fields.Add("m_secondRate", &Row::m_secondRate);
    a_fields.Add("m_changeRate", &Row::m_changeRate);
    a_fields.Add("m_winCountRate", &Row::m_winCountRate);
    a_fields.Add("m_loseCountRate", &Row::m_loseCountRate);
    a_fields.Add("m_cardCountRate", &Row::m_cardCountRate);
    a_fields.Add("m_exchangeRate", &Row::m_exchangeRate);
    a_fields.Add("m_boostRate", &Row::m_boostRate);
    a_fields.Add("m_fakeRate", &Row::m_fakeRate);
}

// Shares the card table, grid and scale columns with KVO_List_PelmanismParam, but is told apart by
// card number group and not by stage. The types are separate, so a change to the shared columns
// has to be made in both.
void KVO_List_FreeBattlePelmanismParam::Describe(Fields<KVO_List_FreeBattlePelmanismParam>& a_fields) {
    using Row = KVO_List_FreeBattlePelmanismParam;
    a_fields.Add("m_cardNumGroup", &Row::m_cardNumGroup);
    a_fields.Add("m_cardTable", &Row::m_cardTable);
    // Width and height are independent numbers: 4 and 3 give 12 places. Nothing in this
    // description ties that product to m_cardTable, so edit the grid and the cards together.
    a_fields.Add("m_gridX", &Row::m_gridX);
    a_fields.Add("m_gridY", &Row::m_gridY);
    a_fields.Add("m_cardScale", &Row::m_cardScale);
}

// Adds to the shared layout columns the settings that belong to a stage: a capacity and three
// rates.
void KVO_List_PelmanismParam::Describe(Fields<KVO_List_PelmanismParam>& a_fields) {
    using Row = KVO_List_PelmanismParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    a_fields.Add("m_cardTable", &Row::m_cardTable);
    a_fields.Add("m_gridX", &Row::m_gridX);
    a_fields.Add("m_gridY", &Row::m_gridY);
    a_fields.Add("m_cardScale", &Row::m_cardScale);
    a_fields.Add("m_capacity", &Row::m_capacity);
    a_fields.Add("m_unluckyRate", &Row::m_unluckyRate);
    a_fields.Add("m_oblivionRate", &Row::m_oblivionRate);
    a_fields.Add("m_changeRate", &Row::m_changeRate);
}

// Five settings come as a Min and Max pair, and each has one Boost column further down. A new
// setting of this kind therefore takes three columns.
void KVO_List_SpeedParam::Describe(Fields<KVO_List_SpeedParam>& a_fields) {
    using Row = KVO_List_SpeedParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    // The two ends of a pair are read as separate columns and are not compared here, so it is up
    // to the table to keep Min no greater than Max.
    a_fields.Add("m_AIActionSpeedMinRate", &Row::m_AIActionSpeedMinRate);
    a_fields.Add("m_AIActionSpeedMaxRate", &Row::m_AIActionSpeedMaxRate);
    a_fields.Add("m_AICardRecognitionMinTime", &Row::m_AICardRecognitionMinTime);
    a_fields.Add("m_AICardRecognitionMaxTime", &Row::m_AICardRecognitionMaxTime);
    a_fields.Add("m_AILeadRecognitionSelfMinTime", &Row::m_AILeadRecognitionSelfMinTime);
    a_fields.Add("m_AILeadRecognitionSelfMaxTime", &Row::m_AILeadRecognitionSelfMaxTime);
    a_fields.Add("m_AILeadRecognitionPlayerMinTime", &Row::m_AILeadRecognitionPlayerMinTime);
    a_fields.Add("m_AILeadRecognitionPlayerMaxTime", &Row::m_AILeadRecognitionPlayerMaxTime);
    a_fields.Add("m_AIDrawCoolMinTime", &Row::m_AIDrawCoolMinTime);
    a_fields.Add("m_AIDrawCoolMaxTime", &Row::m_AIDrawCoolMaxTime);
    a_fields.Add("m_boostCount", &Row::m_boostCount);
    a_fields.Add("m_boostFirstCount", &Row::m_boostFirstCount);
    a_fields.Add("m_boostWaitCount", &Row::m_boostWaitCount);
    a_fields.Add("m_boostCoolTime", &Row::m_boostCoolTime);
    a_fields.Add("m_boostBeginScenario", &Row::m_boostBeginScenario);
    a_fields.Add("m_boostEndScenario", &Row::m_boostEndScenario);
    // From here on are the single values that match the five pairs above, in the same order. They
    // have no Min and Max of their own.
    a_fields.Add("m_AIActionSpeedBoostRate", &Row::m_AIActionSpeedBoostRate);
    a_fields.Add("m_AICardRecognitionBoostTime", &Row::m_AICardRecognitionBoostTime);
    a_fields.Add("m_AILeadRecognitionSelfBoostTime", &Row::m_AILeadRecognitionSelfBoostTime);
    a_fields.Add("m_AILeadRecognitionPlayerBoostTime", &Row::m_AILeadRecognitionPlayerBoostTime);
    a_fields.Add("m_AIDrawCoolBoostTime", &Row::m_AIDrawCoolBoostTime);
}

// Gives a card index its scenario and two separate rates, so experience and credit can be tuned
// independently.
void KVO_List_DivinationResultParam::Describe(Fields<KVO_List_DivinationResultParam>& a_fields) {
    using Row = KVO_List_DivinationResultParam;
    a_fields.Add("m_cardIndex", &Row::m_cardIndex);
    a_fields.Add("m_scenarioId", &Row::m_scenarioId);
    a_fields.Add("m_getExpRate", &Row::m_getExpRate);
    a_fields.Add("m_getCreditRate", &Row::m_getCreditRate);
}

// The row is nothing but a stage number. Keeping it as a row, where Patch_1_1_1_ItemList is a bare
// list of ints, lets a column be added without changing the accessor's type.
void KVO_List_DivinationStageParam::Describe(Fields<KVO_List_DivinationStageParam>& a_fields) {
    using Row = KVO_List_DivinationStageParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
}

void KVO_List_IndianPokerNeoParam::Describe(Fields<KVO_List_IndianPokerNeoParam>& a_fields) {
    using Row = KVO_List_IndianPokerNeoParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    a_fields.Add("m_winningCount", &Row::m_winningCount);
    a_fields.Add("m_losingCount", &Row::m_losingCount);
    a_fields.Add("m_yourChangeCount", &Row::m_yourChangeCount);
    // The column name follows the member's spelling, and the tables must do the same.
    a_fields.Add("m_enmeyChangeCount", &Row::m_enmeyChangeCount);
    a_fields.Add("m_AIAllowanceRate", &Row::m_AIAllowanceRate);
    a_fields.Add("m_AIReadingBase", &Row::m_AIReadingBase);
    a_fields.Add("m_AIReadingChangeAdd", &Row::m_AIReadingChangeAdd);
    a_fields.Add("m_AIReadingUpTurn", &Row::m_AIReadingUpTurn);
    // Has no "AI" in its name, unlike the reading columns before it; the table key must leave it
    // out too.
    a_fields.Add("m_ReadingUpGame", &Row::m_ReadingUpGame);
    // Drawing and forecasting each have a Min and Max pair, while m_AIPokerFaceDrawComplex and
    // m_AIPokerFaceTrash are single values. The order within a pair is not checked here.
    a_fields.Add("m_AIPokerFaceDrawMin", &Row::m_AIPokerFaceDrawMin);
    a_fields.Add("m_AIPokerFaceDrawMax", &Row::m_AIPokerFaceDrawMax);
    a_fields.Add("m_AIPokerFaceDrawComplex", &Row::m_AIPokerFaceDrawComplex);
    a_fields.Add("m_AIPokerFaceForecastMin", &Row::m_AIPokerFaceForecastMin);
    a_fields.Add("m_AIPokerFaceForecastMax", &Row::m_AIPokerFaceForecastMax);
    a_fields.Add("m_AIPokerFaceTrash", &Row::m_AIPokerFaceTrash);
    a_fields.Add("m_AILookRate", &Row::m_AILookRate);
    a_fields.Add("m_AIFakeRate", &Row::m_AIFakeRate);
    a_fields.Add("m_AIFakePokerFace", &Row::m_AIFakePokerFace);
}

// Rows with the same reaction type and card power are told apart by their poker-face band. Bands
// should leave no gaps: with 0 to 0.5 and 0.6 to 1, a value of 0.55 fits neither, and the lookup's
// answer for no match is -1.
void KVO_List_IndianPokerNeoCardReactionParam::Describe(Fields<KVO_List_IndianPokerNeoCardReactionParam>& a_fields) {
    using Row = KVO_List_IndianPokerNeoCardReactionParam;
    a_fields.Add("m_reactionType", &Row::m_reactionType);
    a_fields.Add("m_cardPower", &Row::m_cardPower);
    // The table only gives the two ends. Whether a value equal to an end counts as inside is
    // decided by the lookup, so check there before letting two bands touch.
    a_fields.Add("m_pokerFaceMin", &Row::m_pokerFaceMin);
    a_fields.Add("m_pokerFaceMax", &Row::m_pokerFaceMax);
    a_fields.Add("m_scenarioGroup", &Row::m_scenarioGroup);
}

// Differs from the card reaction row in one column: m_range takes the place of m_cardPower,
// matching the a_range argument of GetIndianPokerForecast2. The advice on bands applies here as
// well.
void KVO_List_IndianPokerNeoForecast2Param::Describe(Fields<KVO_List_IndianPokerNeoForecast2Param>& a_fields) {
    using Row = KVO_List_IndianPokerNeoForecast2Param;
    a_fields.Add("m_reactionType", &Row::m_reactionType);
    a_fields.Add("m_range", &Row::m_range);
    a_fields.Add("m_pokerFaceMin", &Row::m_pokerFaceMin);
    a_fields.Add("m_pokerFaceMax", &Row::m_pokerFaceMax);
    a_fields.Add("m_scenarioGroup", &Row::m_scenarioGroup);
}

void KVO_List_OthelloParam::Describe(Fields<KVO_List_OthelloParam>& a_fields) {
    using Row = KVO_List_OthelloParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    a_fields.Add("m_AIBoardLevel", &Row::m_AIBoardLevel);
    a_fields.Add("m_AIBoardRate", &Row::m_AIBoardRate);
    a_fields.Add("m_AIScoreRate", &Row::m_AIScoreRate);
    a_fields.Add("m_AIOpenRate", &Row::m_AIOpenRate);
    a_fields.Add("m_AIDeadZoneRate", &Row::m_AIDeadZoneRate);
    a_fields.Add("m_AIEnemyRead", &Row::m_AIEnemyRead);
    a_fields.Add("m_AIBugFixed", &Row::m_AIBugFixed);
    // Read as a pair with m_successParam; when the condition changes, check that the parameter
    // still suits it.
    a_fields.Add("m_successCondition", &Row::m_successCondition);
    a_fields.Add("m_successParam", &Row::m_successParam);
    a_fields.Add("m_playerFirst", &Row::m_playerFirst);
}

// The counts for winning, losing and games are three separate columns, and none is worked out from
// the others. Changing one calls for a look at the other two.
void KVO_List_TicTacToeParam::Describe(Fields<KVO_List_TicTacToeParam>& a_fields) {
    using Row = KVO_List_TicTacToeParam;
    a_fields.Add("m_stageNum", &Row::m_stageNum);
    a_fields.Add("m_winningCount", &Row::m_winningCount);
    a_fields.Add("m_losingCount", &Row::m_losingCount);
    a_fields.Add("m_gameCount", &Row::m_gameCount);
    a_fields.Add("m_optimalRate", &Row::m_optimalRate);
    a_fields.Add("m_reachMissRate", &Row::m_reachMissRate);
    a_fields.Add("m_playerFirst", &Row::m_playerFirst);
}

// Describes a saved number by name, with its starting value and limits. That the default lies
// between m_min and m_max is not checked here and rests on the table.
void KVO_List_UserDataIntParam::Describe(Fields<KVO_List_UserDataIntParam>& a_fields) {
    using Row = KVO_List_UserDataIntParam;
    a_fields.Add("m_name", &Row::m_name).Required();
    a_fields.Add("m_default", &Row::m_default);
    a_fields.Add("m_min", &Row::m_min);
    a_fields.Add("m_max", &Row::m_max);
}

// Repeats the four columns of KVO_List_UserDataIntParam for a separate type, so a column added to
// one does not appear in the other.
void KVO_List_UserDataFloatParam::Describe(Fields<KVO_List_UserDataFloatParam>& a_fields) {
    using Row = KVO_List_UserDataFloatParam;
    a_fields.Add("m_name", &Row::m_name).Required();
    a_fields.Add("m_default", &Row::m_default);
    a_fields.Add("m_min", &Row::m_min);
    a_fields.Add("m_max", &Row::m_max);
}

// A flag has a default but no limits, so there is no m_min or m_max.
void KVO_List_UserDataFlagParam::Describe(Fields<KVO_List_UserDataFlagParam>& a_fields) {
    using Row = KVO_List_UserDataFlagParam;
    a_fields.Add("m_name", &Row::m_name).Required();
    a_fields.Add("m_default", &Row::m_default);
}

void KVO_List_UserDataStringParam::Describe(Fields<KVO_List_UserDataStringParam>& a_fields) {
    using Row = KVO_List_UserDataStringParam;
    a_fields.Add("m_name", &Row::m_name).Required();
    // Marked "operand", like the two sides of a condition, so the default is declared as that kind
    // of text and not as an unmarked one.
    a_fields.Add("m_default", &Row::m_default).Names("operand");
}

// Only the name can be given, so the table has no means of setting a starting date.
void KVO_List_UserDataDateParam::Describe(Fields<KVO_List_UserDataDateParam>& a_fields) {
    using Row = KVO_List_UserDataDateParam;
    a_fields.Add("m_name", &Row::m_name).Required();
}

// An item has both a number and a name, and both are marked Required because neither is derived
// from the other.
void KVO_List_UserDataInventoryParam::Describe(Fields<KVO_List_UserDataInventoryParam>& a_fields) {
    using Row = KVO_List_UserDataInventoryParam;
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("name", &Row::name).Required();
    a_fields.Add("index", &Row::index);
    a_fields.Add("icon_sprite_name", &Row::icon_sprite_name);
    a_fields.Add("price", &Row::price);
    a_fields.Add("count_max", &Row::count_max);
    // Not compared with count_max here: with a count_max of 1 and a default_count of 3, this
    // description raises no objection, so keep the two in step in the table.
    a_fields.Add("default_count", &Row::default_count);
    a_fields.Add("treasures", &Row::treasures);
    // Marked "operand" and not "entry", unlike release_inventory in KVO_List_ProfileParam, so the
    // two release columns refer to different kinds of names.
    a_fields.Add("release_flag", &Row::release_flag).Names("operand");
}
