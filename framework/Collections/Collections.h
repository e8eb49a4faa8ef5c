/*
 * Gives three item types a named list asset each, with all behaviour taken from BaseCollection.
 */
#pragma once

#include "engine/Math/Vectors.h"
#include "framework/Collections/BaseCollection.h"
#include "framework/Core/Identity.h"

namespace Velmora::inline Collections {

class IdentityCollection : public BaseCollection<Ref<Identity>> {};
class ObjectCollection : public BaseCollection<Ref<Object>> {};
class Vector3Collection : public BaseCollection<Vec3> {};

} // namespace Velmora::inline Collections
