// The error every NRBF reader, writer and record mapper throws: a stream that
// breaks the format, a value that does not fit the field it is read into, or a
// record model the writer cannot lay out. The message says what and where.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class NrbfError : public std::runtime_error {
public:
    explicit NrbfError(const std::string& what) : std::runtime_error("[Nrbf] " + what) {}
};

}  // namespace engine
