#pragma once

namespace game::BundleVersionCodeUtility {

/// The build's version code, read once: -1 if its file is missing, 0 if that is malformed.
int GetValue();

}  // namespace game::BundleVersionCodeUtility
