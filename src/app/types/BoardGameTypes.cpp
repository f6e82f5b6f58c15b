/*
 * Registers the othello, tic-tac-toe and maze components, with one call for each game.
 * RegisterAllTypes gets here through RegisterTableGamesTypes.
 */
#include "app/ComponentTypes.h"

#include "tablegames/maze/KVO_Maze.h"
#include "tablegames/maze/KVO_Maze_Enemy.h"
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"
#include "tablegames/maze/KVO_Maze_Hero.h"
#include "tablegames/maze/KVO_Maze_Item.h"
#include "tablegames/maze/KVO_Maze_Life.h"
#include "tablegames/maze/KVO_Maze_Wall.h"
#include "tablegames/othello/KVO_Othello.h"
#include "tablegames/othello/KVO_Othello_StoneButton.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"

void RegisterBoardGameTypes() {
    RegisterComponents<KVO_Othello, KVO_Othello_StoneButton>();
    RegisterComponents<KVO_TicTacToe, KVO_TicTacToe_SignButton>();
    // KVO_Maze_Trout has no include under its own name and comes in with the other maze headers.
    RegisterComponents<KVO_Maze, KVO_Maze_Trout, KVO_Maze_Wall, KVO_Maze_Item, KVO_Maze_EnemyProjectile, KVO_Maze_Hero,
                       KVO_Maze_Enemy, KVO_Maze_Life>();
}
