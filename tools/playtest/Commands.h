// The driver's line protocol, which tools/playtest/README.md describes.
#pragma once

#include "platform/storage/Json.h"
#include "playtest/Playtest.h"

namespace vuzevoz {

// Carries out one command and returns its answer. A bad command gets an answer too.
Json Execute(Playtest& game, const std::string& line);

}  // namespace vuzevoz
