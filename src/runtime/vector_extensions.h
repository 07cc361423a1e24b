#pragma once

#include <string>

#include "host/math.h"
#include "runtime/ivector.h"
#include "runtime/vector_builders.h"

namespace Corvane::Quorbit {

namespace IVector2Extensions {
using namespace runtime::vector_builders;
// The sum of squares is taken in 32 bits, then converted to float.
float magnitude(const IVector2& v);
host::Vector2 MakeVector2(const IVector2& v);
// "(x, y)"
std::string toString(const IVector2& v);
}  // namespace IVector2Extensions

namespace IVector3Extensions {
using namespace runtime::vector_builders;
float magnitude(const IVector3& v);
host::Vector3 MakeVector3(const IVector3& v);
// "(x, y, z)"
std::string toString(const IVector3& v);
}  // namespace IVector3Extensions

namespace Vector2Extensions {
using namespace runtime::vector_builders;
}  // namespace Vector2Extensions

namespace Vector3Extensions {
using namespace runtime::vector_builders;
// vector + (relativeTo applied to adjustBy).
host::Vector3 AdjustRelative(host::Vector3 vector, host::Vector3 adjustBy, host::Quaternion relativeTo);
host::Vector3 AdjustXRelative(host::Vector3 vector, float adjustBy, host::Quaternion relativeTo);
host::Vector3 AdjustYRelative(host::Vector3 vector, float adjustBy, host::Quaternion relativeTo);
host::Vector3 AdjustZRelative(host::Vector3 vector, float adjustBy, host::Quaternion relativeTo);
}  // namespace Vector3Extensions

// New colours with one channel replaced or multiplied; nothing is clamped.
namespace ColorExtensions {
host::Color WithR(host::Color c, float r);
host::Color WithG(host::Color c, float g);
host::Color WithB(host::Color c, float b);
host::Color WithA(host::Color c, float a);
host::Color MultR(host::Color c, float by);
host::Color MultG(host::Color c, float by);
host::Color MultB(host::Color c, float by);
host::Color MultA(host::Color c, float by);
// Red, green and blue; alpha unchanged.
host::Color MultRGB(host::Color c, float by);
host::Color MultRGBA(host::Color c, float by);
}  // namespace ColorExtensions

}  // namespace Corvane::Quorbit
