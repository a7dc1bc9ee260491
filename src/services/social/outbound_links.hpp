#pragma once

#include <string>

namespace game {

/// Percent-encodes all but the characters that mean nothing in a URL.
std::string EscapeUriData(const std::string& text);

/// Opens other apps.
namespace OpenAppCrossPlatform {

void OpenAppMarket(const std::string& packageID);
void OpenSMS(const std::string& mobile_num, const std::string& message);

}  // namespace OpenAppCrossPlatform

}  // namespace game
