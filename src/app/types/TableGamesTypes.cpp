/*
 * Passes registration on to the card games, then the board games.
 */
#include "app/ComponentTypes.h"

void RegisterTableGamesTypes() {
    RegisterCardGameTypes();
    RegisterBoardGameTypes();
}
