#pragma once
// Moved to platform/base, below the core and the clocks; this name stays for older includes.
#include "platform/base/Signal.h"
