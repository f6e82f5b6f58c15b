// The data columns of the tables that steer the battle's course: stages, menus, levels, lines and events.
#include "battle/tables/HQV_List_LevelParam.h"
#include "battle/tables/LMQ_List_BattleEventParam.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "battle/tables/LMQ_List_StageParam.h"

using engine::Fields;

// Ties the column names of the tables for stages, dialogue, menu entries, events and enemy waves
// to their row members. Each Describe only fills the collector it is given, and none of them marks
// a column as Required, so an absent value is not flagged here. Stages point to dialogue, events
// and the next stage by id, and levels point back to the menu entry they belong to. The level
// table is the one that builds on another row type, through Inherit.
void LMQ_List_StageParam::Describe(Fields<LMQ_List_StageParam>& a_fields) {
    using Row = LMQ_List_StageParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("gameMode", &Row::gameMode);
    a_fields.Add("mainMenuId", &Row::mainMenuId);
    // Both filters start at kNone, which is -1 and lets everything through. Zero is not neutral:
    // it is a value to filter by.
    a_fields.Add("charaIdFilter", &Row::charaIdFilter);
    a_fields.Add("difficultyFilter", &Row::difficultyFilter);
    a_fields.Add("scenarioId", &Row::scenarioId);
    // Stages form a chain: if stage 1 has 2 here and stage 2 has -1, the run ends after stage 2.
    a_fields.Add("nextId", &Row::nextId);
    // The place gives the role: {3, 5} means that character 3 is the player and 5 the enemy, with
    // no judge.
    a_fields.Add("charaId", &Row::charaId);
    a_fields.Add("charaUIId", &Row::charaUIId);
    a_fields.Add("charaStyleName", &Row::charaStyleName);
    a_fields.Add("jammerCharaId", &Row::jammerCharaId);
    a_fields.Add("addTensionRate", &Row::addTensionRate);
    a_fields.Add("positionTableId", &Row::positionTableId);
    a_fields.Add("targetTableId", &Row::targetTableId);
    a_fields.Add("secondMin", &Row::secondMin);
    a_fields.Add("secondMax", &Row::secondMax);
    a_fields.Add("secondStart", &Row::secondStart);
    a_fields.Add("secondAdd", &Row::secondAdd);
    a_fields.Add("gravityStart", &Row::gravityStart);
    a_fields.Add("gravityEnd", &Row::gravityEnd);
    a_fields.Add("stageName", &Row::stageName).Names("text");
    a_fields.Add("bgmName", &Row::bgmName).Names("cue");
    a_fields.Add("disableResultBGM", &Row::disableResultBGM);
    a_fields.Add("weatherType", &Row::weatherType);
    a_fields.Add("weatherParam", &Row::weatherParam);
    a_fields.Add("battleEventId", &Row::battleEventId);
    a_fields.Add("enabldSepia", &Row::enabldSepia);
}

void LMQ_List_ScenarioParam::Describe(Fields<LMQ_List_ScenarioParam>& a_fields) {
    using Row = LMQ_List_ScenarioParam;
    a_fields.Add("scenario_id", &Row::scenario_id);
    a_fields.Add("chara_id", &Row::chara_id);
    a_fields.Add("face_mayu", &Row::face_mayu);
    a_fields.Add("face_eye_left", &Row::face_eye_left);
    a_fields.Add("face_eye_right", &Row::face_eye_right);
    a_fields.Add("face_mouth", &Row::face_mouth);
    a_fields.Add("eye_pos_x", &Row::eye_pos_x);
    a_fields.Add("eye_pos_y", &Row::eye_pos_y);
    a_fields.Add("feel", &Row::feel);
    a_fields.Add("ball_time", &Row::ball_time);
    a_fields.Add("grav_scale", &Row::grav_scale);
    a_fields.Add("balloon_type", &Row::balloon_type);
    a_fields.Add("tensionUp", &Row::tensionUp);
    a_fields.Add("serif_timing", &Row::serif_timing);
    // The default -1 leaves the weapon as it is. Zero is a command too, since it disarms the
    // speaker.
    a_fields.Add("weapon_display", &Row::weapon_display);
    a_fields.Add("bgm", &Row::bgm);
    a_fields.Add("repeat", &Row::repeat);
    a_fields.Add("skip_group", &Row::skip_group);
    a_fields.Add("text_jpn", &Row::text_jpn);
    a_fields.Add("text_s_jpn", &Row::text_s_jpn);
}

void LMQ_List_MainMenuParam::Describe(Fields<LMQ_List_MainMenuParam>& a_fields) {
    using Row = LMQ_List_MainMenuParam;
    a_fields.Add("id", &Row::id);
    // Here the column is an LMQ_List_GameModeDefine. The column of the same name in
    // HQV_List_LevelParam is an int that holds this table's `id`.
    a_fields.Add("gameMode", &Row::gameMode);
}

void LMQ_List_BattleEventParam::Describe(Fields<LMQ_List_BattleEventParam>& a_fields) {
    using Row = LMQ_List_BattleEventParam;
    a_fields.Add("id", &Row::id);
    a_fields.Add("triggerType", &Row::triggerType);
    a_fields.Add("conditionType", &Row::conditionType);
    a_fields.Add("conditionParam", &Row::conditionParam);
    a_fields.Add("eventType", &Row::eventType);
    a_fields.Add("eventParam", &Row::eventParam);
    a_fields.Add("scenarioId", &Row::scenarioId);
}

void HQV_List_StageParam::Describe(Fields<HQV_List_StageParam>& a_fields) {
    using Row = HQV_List_StageParam;
    a_fields.Add("level", &Row::level);
    // With a stock of 10 and an `enemyMax` of 3, ten enemies come in total, at most three at once,
    // and the tenth kill ends the level.
    a_fields.Add("enemyStockCount", &Row::enemyStockCount);
    a_fields.Add("enemyMax", &Row::enemyMax);
    a_fields.Add("beginInterval", &Row::beginInterval);
    a_fields.Add("spawnInterval", &Row::spawnInterval);
    a_fields.Add("nextInterval", &Row::nextInterval);
    a_fields.Add("enemySpawnCount", &Row::enemySpawnCount);
    a_fields.Add("enemySpawnWeight", &Row::enemySpawnWeight);
    a_fields.Add("spawnContinueInterval", &Row::spawnContinueInterval);
}

void HQV_List_LevelParam::Describe(Fields<HQV_List_LevelParam>& a_fields) {
    using Row = HQV_List_LevelParam;
    // Brings in the columns of the base row, so that a level also carries its enemy settings.
    // Without it those members would keep their defaults; a column added to the base reaches both
    // tables.
    a_fields.Inherit<HQV_List_StageParam>();
    a_fields.Add("gameMode", &Row::gameMode);
    a_fields.Add("dropItem", &Row::dropItem);
    a_fields.Add("rainForce", &Row::rainForce);
    a_fields.Add("cameraEffectForce", &Row::cameraEffectForce);
    a_fields.Add("startingReactionSerif", &Row::startingReactionSerif);
}
