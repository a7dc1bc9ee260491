#pragma once

namespace game {

/// Holds nothing: the user properties are worked out from the other records whenever they are sent.
class UserPropertyTrackingDI {};

}  // namespace game
