// Whether this program is a developer build (with the developer menu and its grants) or a
// release build, where nothing that hands out currencies or changes progress may be
// reachable. The build says which through PLOVETS_DEVELOPER_TOOLS (the CMake option of the
// same name: on in the dev and asan presets, off in the release preset); a compiler run
// without it falls back on NDEBUG.
#pragma once

namespace korvel::Plovets::Infrastructure {

enum class BuildKind { Developer, Release };

#if defined(PLOVETS_DEVELOPER_TOOLS)
#if PLOVETS_DEVELOPER_TOOLS
inline constexpr BuildKind CurrentBuildKind = BuildKind::Developer;
#else
inline constexpr BuildKind CurrentBuildKind = BuildKind::Release;
#endif
#elif defined(NDEBUG)
inline constexpr BuildKind CurrentBuildKind = BuildKind::Release;
#else
inline constexpr BuildKind CurrentBuildKind = BuildKind::Developer;
#endif

}  // namespace korvel::Plovets::Infrastructure
