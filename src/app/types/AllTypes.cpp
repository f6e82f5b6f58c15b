#include "app/ComponentTypes.h"

void RegisterAllTypes() {
    RegisterEngineTypes();
    RegisterFrameworkTypes();
    RegisterDataTypes();
    RegisterUiTypes();
    RegisterBattleTypes();
    RegisterMetaTypes();
    RegisterHeroineTypes();
    RegisterRunnerTypes();
    RegisterTableGamesTypes();
}
