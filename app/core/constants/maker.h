#pragma once

namespace korvane {

// The maker's web address, shown by the header and by the remote-control panel's footer.
inline constexpr const char* kMakerAddress = "www.korvane.example";

}  // namespace korvane
