// The platform's permission to post notifications.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

enum class NotificationPermission { NotRequested, Allowed, Denied, DeniedAndDontAskAgain, Pending, Blocked };

}  // namespace korvel::Plovets::Infrastructure::Analytic
