#pragma once

/// The one list of the component types that data can name, kept in `types/` with a file for each topic.

void RegisterEngineTypes();
/// The engine's types and the game's.
void RegisterAllTypes();

void RegisterEngineAnimationTypes();
void RegisterEngineAudioTypes();
void RegisterEngineGraphicsTypes();
void RegisterEnginePhysicsTypes();
void RegisterEngineWidgetsTypes();

void RegisterFrameworkTypes();
void RegisterDataTypes();
void RegisterUiTypes();
void RegisterBoardGameTypes();
void RegisterBattleTypes();
void RegisterBattleScreenTypes();
void RegisterFighterTypes();
void RegisterMetaTypes();
void RegisterHeroineTypes();
void RegisterRunnerTypes();
void RegisterCourseTypes();
void RegisterTableGamesTypes();
void RegisterCardGameTypes();
