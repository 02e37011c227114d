// Breaks the layering on purpose: the commons reaching up into the app.
#include "app/Options.h"
