// Compiled, not run, by release_has_no_developer_tools.cmake: the program's build kind under
// the definitions a preset gives must be the kind that preset promises.
#include "game/Infrastructure/Developer/BuildKind.h"

using korvel::Plovets::Infrastructure::BuildKind;
using korvel::Plovets::Infrastructure::CurrentBuildKind;

#if PROBE_EXPECTS_RELEASE
static_assert(CurrentBuildKind == BuildKind::Release, "a release build must not be a developer build");
#else
static_assert(CurrentBuildKind == BuildKind::Developer, "a developer build lost its developer tools");
#endif
