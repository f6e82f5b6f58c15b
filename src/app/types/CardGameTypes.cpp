/*
 * Registers the shared game room and the components of the card games, reached through
 * RegisterTableGamesTypes.
 */
#include "app/ComponentTypes.h"

#include "tablegames/chips/KVO_IndianPoker.h"
#include "tablegames/common/GameRoom.h"
#include "tablegames/divination/KVO_Divination.h"
#include "tablegames/pelmanism/KVO_Pelmanism.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo_Card.h"
#include "tablegames/speed/KVO_Speed.h"

void RegisterCardGameTypes() {
    RegisterComponents<GameRoom>();
    RegisterComponents<KVO_Pelmanism_CardButton, KVO_Pelmanism, KVO_Divination>();
    RegisterComponents<KVO_IndianPokerNeo_Card, KVO_IndianPokerNeo>();
    // The card, deck and lead types come in with KVO_Speed.h, the one include from the speed
    // folder.
    RegisterComponents<KVO_Speed_Card, KVO_Speed_Deck, KVO_Speed_Lead, KVO_Speed>();
    RegisterComponents<KVO_IndianPoker>();
}
