// Whether an option choice is for a newly unlocked item or a placed one.
#pragma once

namespace korvel::Commons::MetaGame::Blueprint {

enum class ItemCustomizationMode { Create = 0, Edit = 1 };

}  // namespace korvel::Commons::MetaGame::Blueprint
