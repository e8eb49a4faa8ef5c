#include "game/Namespaces.h"
