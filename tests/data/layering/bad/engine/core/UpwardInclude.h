// Breaks the layering on purpose: the engine reaching up into the game.
#include "game/Level/LevelScene.h"
