#pragma once
// A header of a low layer that reaches up: the check must name it.
#include <string>

#include "board/board.h"
#include "local.h"
#include "startup/start_board.h"
