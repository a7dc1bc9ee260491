/*
 * Throws the error for following an empty Ref, naming the target's type readably.
 */
#include "engine/base/ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/base/errors.hpp"

namespace engine {

void ThrowEmptyRef(const std::type_info& pointerType) {
    // The demangler allocates with malloc, so free must release it; on failure the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = readable ? readable.get() : pointerType.name();
    if (name.ends_with('*')) name.pop_back();
    throw NullReference("The " + name + " is missing or has been destroyed");
}

}  // namespace engine
