#include "framework/Namespaces.h"
