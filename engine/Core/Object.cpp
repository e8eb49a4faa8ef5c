#include "engine/Core/Object.h"
