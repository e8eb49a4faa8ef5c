#include "tests/support/Sandbox.h"
