// Why the meta camera is asked to look somewhere.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

enum class CameraFocusType { Item = 0, Section = 1, ItemAutoRelease = 2, FtueTarget = 3 };

}  // namespace korvel::Commons::MetaGame::Blueprint
