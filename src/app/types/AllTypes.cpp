/*
 * Runs the registration of each area in turn; course, card and board game types come in through
 * the runner and table game functions.
 */
#include "app/ComponentTypes.h"

void RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterDataTypes();
    RegisterUiTypes();
    RegisterBattleTypes();
    RegisterFighterTypes();
    RegisterBattleScreenTypes();
    RegisterMetaTypes();
    RegisterHeroineTypes();
    RegisterRunnerTypes();
    RegisterTableGamesTypes();
}
