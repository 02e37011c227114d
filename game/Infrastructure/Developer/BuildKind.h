// Whether this program is a developer build (debug, with the developer tools) or a release
// build, where nothing that hands out currencies or changes progress may be reachable.
#pragma once

namespace korvel::Plovets::Infrastructure {

enum class BuildKind { Developer, Release };

#ifdef NDEBUG
inline constexpr BuildKind CurrentBuildKind = BuildKind::Release;
#else
inline constexpr BuildKind CurrentBuildKind = BuildKind::Developer;
#endif

}  // namespace korvel::Plovets::Infrastructure
