#pragma once
// Every maths type at once, for code that uses several.

#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Plane.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"
