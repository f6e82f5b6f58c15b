// The columns of the tables that describe characters and their techniques.
#include "battle/tables/BallGameRows.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"

// Ties the column names of the character and technique tables to the members of their row structs.
// Each Describe hands its collector one entry per column, made of a name string and a pointer to a
// member; it touches no row and keeps no state of its own. Extra marks go on the entry that Add
// returns: Required on the key of seven of the tables, and Names on strings that name an effect or
// a sound cue. The tables lean on each other through keys, as when a character row lists the ids
// of its techniques, arts and specials.
void LMQ_List_CharaParam::Describe(Fields<LMQ_List_CharaParam>& a_fields) {
    using Row = LMQ_List_CharaParam;
    // The string and the member pointer are independent, so renaming the member leaves the column
    // name as it was. Change the string only together with the data that uses it.
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("enabled", &Row::enabled);
    a_fields.Add("style", &Row::style);
    // The order of this list matters: with {4, 7} an enemy uses technique 4, while the player
    // cycles through 4 and 7.
    a_fields.Add("baseAttackId", &Row::baseAttackId);
    // This and the next column are not the two ends of a range. Which one applies depends on who
    // controls the character.
    a_fields.Add("runSpeedMax", &Row::runSpeedMax);
    a_fields.Add("runSpeedMin", &Row::runSpeedMin);
    a_fields.Add("walkSpeed", &Row::walkSpeed);
    a_fields.Add("gravityScale", &Row::gravityScale);
    a_fields.Add("jumpForce", &Row::jumpForce);
    a_fields.Add("deadJumpForce", &Row::deadJumpForce);
    a_fields.Add("jumpUpTimeMin", &Row::jumpUpTimeMin);
    a_fields.Add("jumpStayTime", &Row::jumpStayTime);
    a_fields.Add("enableSpikeHeight", &Row::enableSpikeHeight);
    a_fields.Add("enableJustAttackVelocityY", &Row::enableJustAttackVelocityY);
    a_fields.Add("life", &Row::life);
    a_fields.Add("tensionUpRate", &Row::tensionUpRate);
    a_fields.Add("airArtsRate", &Row::airArtsRate);
    a_fields.Add("groundArtsRate", &Row::groundArtsRate);
    a_fields.Add("legArtsRate", &Row::legArtsRate);
    a_fields.Add("cheerArtsRate", &Row::cheerArtsRate);
    a_fields.Add("talkSpeed", &Row::talkSpeed);
    a_fields.Add("AIStartMoveTime", &Row::AIStartMoveTime);
    a_fields.Add("AIJumpRate", &Row::AIJumpRate);
    a_fields.Add("AIJumpCharge2Rate", &Row::AIJumpCharge2Rate);
    a_fields.Add("AIJumpPosXOffset", &Row::AIJumpPosXOffset);
    a_fields.Add("AIJumpWidth", &Row::AIJumpWidth);
    a_fields.Add("AIJumpHeightMin", &Row::AIJumpHeightMin);
    a_fields.Add("AIJumpHeightMax", &Row::AIJumpHeightMax);
    // Skills are listed by string, not by number; the rows of LMQ_List_SkillParam are likewise
    // keyed by a string, their `name`.
    a_fields.Add("skill", &Row::skill);
    a_fields.Add("AIChargeMoving", &Row::AIChargeMoving);
    // The place in the list decides which table an id belongs to. In {1, 2, 3, 4, 5, 1, 2} the
    // first 1 is an arts id, but the 1 in the sixth place is a special id. Inserting an entry
    // therefore shifts the meaning of those after it.
    a_fields.Add("ArtsSetNormal", &Row::ArtsSetNormal);
    a_fields.Add("ArtsSetWeapon", &Row::ArtsSetWeapon);
    // The two name colours are single values that UIBalloon hands to the name's gradation
    // together. Unlike the three lists below, they don't vary with the balloon's colour type.
    a_fields.Add("nameColorTop", &Row::nameColorTop);
    a_fields.Add("nameColorBottom", &Row::nameColorBottom);
    // The three serif lists run in parallel: UIBalloon::ShowSpeaker reads them with one index, the
    // colour type. Each is checked against its own length, so with two text colours but one
    // balloon colour, type 1 takes the second text colour and a default balloon colour.
    a_fields.Add("serifTextColor", &Row::serifTextColor);
    a_fields.Add("serifOutlineColor", &Row::serifOutlineColor);
    a_fields.Add("serifBalloonColor", &Row::serifBalloonColor);
    a_fields.Add("specialBackHue", &Row::specialBackHue);
    // With {0, 0, 1} the listener with id 2 hears a line's `text_s_jpn`, and listeners 0 and 1
    // hear `text_jpn`.
    a_fields.Add("talkType", &Row::talkType);
    a_fields.Add("reactionSerifOffset", &Row::reactionSerifOffset);
    a_fields.Add("actionTable", &Row::actionTable);
}

// Describes one technique. The `impair` columns concern the one who is hit, the rest mainly the
// attacker. `impairForce` is a single column backed by three floats, and `impairFriction` starts
// at 1 where the other impair numbers start at 0.
void HQV_List_JitsuParam::Describe(Fields<HQV_List_JitsuParam>& a_fields) {
    using Row = HQV_List_JitsuParam;
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("animTrigger", &Row::animTrigger);
    // These switches are ints that start at 0, so a new row is enabled neither on the ground nor
    // in the air until the data says so.
    a_fields.Add("isEnableGround", &Row::isEnableGround);
    a_fields.Add("isEnableAerial", &Row::isEnableAerial);
    a_fields.Add("strength", &Row::strength);
    a_fields.Add("attackHitTime", &Row::attackHitTime);
    // At the default 0 nothing delays the cancel, so a move can break off the attack from its
    // start.
    a_fields.Add("enableCancelTime", &Row::enableCancelTime);
    a_fields.Add("onButtonTransition", &Row::onButtonTransition);
    a_fields.Add("impairDontMoveTime", &Row::impairDontMoveTime);
    a_fields.Add("impairForce", &Row::impairForce);
    a_fields.Add("impairFriction", &Row::impairFriction);
    // The default 0 is the densest setting and not an off switch: it lets a hit land in every
    // physics step.
    a_fields.Add("impairNoDamage", &Row::impairNoDamage);
    a_fields.Add("reactionSerif", &Row::reactionSerif);
}

// Describes one arts row. The first five places of a character's `ArtsSetNormal` and
// `ArtsSetWeapon` hold ids from this table.
void LMQ_List_ArtsParam::Describe(Fields<LMQ_List_ArtsParam>& a_fields) {
    using Row = LMQ_List_ArtsParam;
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("enableUI", &Row::enableUI);
    a_fields.Add("rare", &Row::rare);
    a_fields.Add("equipType", &Row::equipType);
    a_fields.Add("resourceName", &Row::resourceName);
    a_fields.Add("scale", &Row::scale);
    a_fields.Add("runoutWidthX", &Row::runoutWidthX);
    a_fields.Add("runoutWidthZ", &Row::runoutWidthZ);
    a_fields.Add("shotTime", &Row::shotTime);
    a_fields.Add("shotTimeBase", &Row::shotTimeBase);
    a_fields.Add("gravity", &Row::gravity);
    a_fields.Add("gravityBase", &Row::gravityBase);
    a_fields.Add("rotateVelocityBase", &Row::rotateVelocityBase);
    a_fields.Add("rotateVelocityAdd", &Row::rotateVelocityAdd);
    a_fields.Add("lerpSpeed", &Row::lerpSpeed);
    a_fields.Add("failureId", &Row::failureId);
    a_fields.Add("isFailureMove", &Row::isFailureMove);
    a_fields.Add("isFailureReverse", &Row::isFailureReverse);
    a_fields.Add("shakeForce", &Row::shakeForce);
    a_fields.Add("shakeTime", &Row::shakeTime);
    a_fields.Add("target", &Row::target);
    a_fields.Add("progressScenario", &Row::progressScenario);
    a_fields.Add("pitchingType", &Row::pitchingType);
    a_fields.Add("overrideReactoin", &Row::overrideReactoin);
    a_fields.Add("reactionSerifType", &Row::reactionSerifType);
    a_fields.Add("strength", &Row::strength);
    a_fields.Add("damageRateMin", &Row::damageRateMin);
    a_fields.Add("strengthType", &Row::strengthType);
    a_fields.Add("damagedRate", &Row::damagedRate);
    a_fields.Add("addTension", &Row::addTension);
    a_fields.Add("selfDamage", &Row::selfDamage);
    a_fields.Add("disableKnockBack", &Row::disableKnockBack);
    a_fields.Add("dontMoveTime", &Row::dontMoveTime);
    a_fields.Add("knockBackForce", &Row::knockBackForce);
    a_fields.Add("knockBackFriction", &Row::knockBackFriction);
    a_fields.Add("dontMoveTimeRate", &Row::dontMoveTimeRate);
    a_fields.Add("powerChargeForceRate", &Row::powerChargeForceRate);
    a_fields.Add("strongAttack", &Row::strongAttack);
    a_fields.Add("skill", &Row::skill);
    // Names records what kind of thing the string refers to: "effect" here and on the next column,
    // "cue" on the two sound columns. A new column that holds such a name needs the matching mark.
    a_fields.Add("effectName", &Row::effectName).Names("effect");
    a_fields.Add("attackEffect", &Row::attackEffect).Names("effect");
    a_fields.Add("attackSE", &Row::attackSE).Names("cue");
    a_fields.Add("attackEffectStrength", &Row::attackEffectStrength);
    a_fields.Add("synchro", &Row::synchro);
    a_fields.Add("loopSE", &Row::loopSE).Names("cue");
}

// Describes one special. Its ids are a separate series from the arts ids and fill the last two
// places of a character's arts sets.
void LMQ_List_SpecialParam::Describe(Fields<LMQ_List_SpecialParam>& a_fields) {
    using Row = LMQ_List_SpecialParam;
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("enableUseHeightMin", &Row::enableUseHeightMin);
    a_fields.Add("enableUseHeightMax", &Row::enableUseHeightMax);
    a_fields.Add("AIUseTime", &Row::AIUseTime);
    a_fields.Add("DirectType", &Row::DirectType);
    a_fields.Add("jumpTime", &Row::jumpTime);
    a_fields.Add("jumpHeight", &Row::jumpHeight);
    a_fields.Add("jumpTarget", &Row::jumpTarget);
    a_fields.Add("loopTime", &Row::loopTime);
    a_fields.Add("targetPosition", &Row::targetPosition);
    a_fields.Add("ImpactTime", &Row::ImpactTime);
    a_fields.Add("resourceName", &Row::resourceName);
    a_fields.Add("artsId", &Row::artsId);
}

void LMQ_List_PitchingParam::Describe(Fields<LMQ_List_PitchingParam>& a_fields) {
    using Row = LMQ_List_PitchingParam;
    a_fields.Add("id", &Row::id).Required();
    a_fields.Add("animation", &Row::animation);
    a_fields.Add("isInitRotateRoot", &Row::isInitRotateRoot);
    // Column names copy the case of their members exactly, so this one starts with a capital while
    // its neighbours don't.
    a_fields.Add("InitRotateRootValue", &Row::InitRotateRootValue);
    a_fields.Add("isOverrideRotateRoot", &Row::isOverrideRotateRoot);
    a_fields.Add("rotateRootBase", &Row::rotateRootBase);
    a_fields.Add("rotateRootAdd", &Row::rotateRootAdd);
    a_fields.Add("isRotatePartsLocal", &Row::isRotatePartsLocal);
    a_fields.Add("rotatePartsLocalBase", &Row::rotatePartsLocalBase);
    a_fields.Add("rotatePartsLocalAdd", &Row::rotatePartsLocalAdd);
    a_fields.Add("environmentEffectName", &Row::environmentEffectName).Names("effect");
    a_fields.Add("environmentEffectTiming", &Row::environmentEffectTiming);
    a_fields.Add("hookRate", &Row::hookRate);
}

// No column is marked Required, since neither `level` nor `phase` is declared here as the key of a
// row.
void LMQ_List_PowerChargeParam::Describe(Fields<LMQ_List_PowerChargeParam>& a_fields) {
    using Row = LMQ_List_PowerChargeParam;
    a_fields.Add("level", &Row::level);
    a_fields.Add("phase", &Row::phase);
    a_fields.Add("time", &Row::time);
    a_fields.Add("chargeEffect", &Row::chargeEffect).Names("effect");
    a_fields.Add("ballEffect", &Row::ballEffect).Names("effect");
    a_fields.Add("se", &Row::se).Names("cue");
    a_fields.Add("sePitch", &Row::sePitch);
    a_fields.Add("seCycle", &Row::seCycle);
    a_fields.Add("attackSEPitch", &Row::attackSEPitch);
    a_fields.Add("damageRate", &Row::damageRate);
    a_fields.Add("gravityRate", &Row::gravityRate);
    a_fields.Add("ballTimeRate", &Row::ballTimeRate);
    a_fields.Add("addBallRotate", &Row::addBallRotate);
    a_fields.Add("addKnockBackForce", &Row::addKnockBackForce);
    a_fields.Add("knockBackFriction", &Row::knockBackFriction);
    a_fields.Add("addDontMoveTime", &Row::addDontMoveTime);
    a_fields.Add("addShakeForce", &Row::addShakeForce);
    a_fields.Add("shakeTime", &Row::shakeTime);
    a_fields.Add("overrideReactoin", &Row::overrideReactoin);
}

// Skill rows are keyed by `name`, a string, so renaming a skill also means changing the character
// rows that list it.
void LMQ_List_SkillParam::Describe(Fields<LMQ_List_SkillParam>& a_fields) {
    using Row = LMQ_List_SkillParam;
    a_fields.Add("name", &Row::name).Required();
    a_fields.Add("type", &Row::type);
    a_fields.Add("value", &Row::value);
    a_fields.Add("visibleUI", &Row::visibleUI);
}

// Keyed by `name` like the skills. A character holds a single such string in `AIChargeMoving`,
// which is empty by default, whereas its `skill` column is a list.
void LMQ_List_AIChargeMovingParam::Describe(Fields<LMQ_List_AIChargeMovingParam>& a_fields) {
    using Row = LMQ_List_AIChargeMovingParam;
    a_fields.Add("name", &Row::name).Required();
    a_fields.Add("time", &Row::time);
    a_fields.Add("timeLimit", &Row::timeLimit);
    a_fields.Add("moveSpeed", &Row::moveSpeed);
    a_fields.Add("cycleRateW", &Row::cycleRateW);
    a_fields.Add("cycleRateH", &Row::cycleRateH);
    a_fields.Add("pointOffsetX", &Row::pointOffsetX);
    a_fields.Add("pointOffsetY", &Row::pointOffsetY);
    a_fields.Add("amplitudeW", &Row::amplitudeW);
    a_fields.Add("amplitudeH", &Row::amplitudeH);
    a_fields.Add("jammerIndex", &Row::jammerIndex);
    a_fields.Add("jammerActiveTimer", &Row::jammerActiveTimer);
    a_fields.Add("jammerCoolTime", &Row::jammerCoolTime);
}

// Neither column is marked Required, so `index` is declared as an ordinary column and not as a
// mandatory key.
void LMQ_List_JustActionParam::Describe(Fields<LMQ_List_JustActionParam>& a_fields) {
    using Row = LMQ_List_JustActionParam;
    a_fields.Add("index", &Row::index);
    a_fields.Add("validTime", &Row::validTime);
}

// As in the power charge table, `level` is an ordinary column without the Required mark.
void LMQ_List_ZoneParam::Describe(Fields<LMQ_List_ZoneParam>& a_fields) {
    using Row = LMQ_List_ZoneParam;
    a_fields.Add("level", &Row::level);
    a_fields.Add("beginDamageRate", &Row::beginDamageRate);
    a_fields.Add("damageTimeFirst", &Row::damageTimeFirst);
    a_fields.Add("damageTimeSecond", &Row::damageTimeSecond);
    a_fields.Add("timeDamageRate", &Row::timeDamageRate);
}
