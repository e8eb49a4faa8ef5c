#pragma once

#include "engine/Reflection/Describe.h"

/// Describes a class that only fixes the type of a generic and adds no field:
///     class DashEvent : public BaseEvent<DashData> {};   // in the header
///     VELMORA_CLOSING(DashEvent);                        // in the source
#define VELMORA_CLOSING(Class)                \
    ENGINE_TYPE(Class, Class::GenericSelf) {} \
    static_assert(std::is_class_v<Class>)
