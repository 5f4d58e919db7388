#pragma once
// A header that includes only what lies beneath it: the check must pass it.
#include "board/board.h"
#include "records/letter_case.h"
