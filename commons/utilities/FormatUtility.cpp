// Text measuring of FormatUtility.
#include "commons/utilities/FormatUtility.h"

namespace korvel::Commons::Utility {

// Tests text for ASCII white space only and counts the UTF-16 units of UTF-8 text from its lead
// bytes, without validating it.
bool FormatUtility::IsNullOrEmptyString(std::string_view value) {
    for (const char c : value) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
            return false;
        }
    }
    return true;
}

std::size_t FormatUtility::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) {
            continue;  // continuation byte
        }
        // A lead byte from 0xF0 starts a four-byte character, which UTF-16 stores as a surrogate
        // pair.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace korvel::Commons::Utility
