// Breaks the layering on purpose: SDL and curl outside their folders.
#include <SDL.h>
#include <curl/curl.h>
