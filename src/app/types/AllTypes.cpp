#include "app/ComponentTypes.h"

void RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterDataTypes();
    RegisterUiTypes();
    RegisterBattleTypes();
    RegisterBattleScreenTypes();
    RegisterMetaTypes();
    RegisterHeroineTypes();
    RegisterRunnerTypes();
    RegisterTableGamesTypes();
}
