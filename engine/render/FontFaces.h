// Which font files the display and icon faces are drawn with, per running
// engine. The game sets them from its theme at start-up; painters ask here
// when they first need a face. A face that has no file set, or whose file is
// missing or unreadable, is drawn in the body font (DejaVu) with a warning.
#pragma once

#include <map>
#include <string>

#include "engine/render/DrawItem.h"

namespace engine {

class Engine;

class FontFaces {
public:
    struct Files {
        std::string regular;
        std::string bold;  // empty: the regular file
    };

    explicit FontFaces(Engine&) {}

    void Set(FontFace face, Files files) { files_[face] = std::move(files); }
    // The files of a face; null when none were set.
    const Files* Get(FontFace face) const;
    // The file for a weight: bold when set and present, else regular; empty
    // when neither exists on disk.
    std::string PathFor(FontFace face, bool bold) const;

    // The running engine's table; null when no engine runs.
    static FontFaces* Current();
    static bool FileExists(const std::string& path);

private:
    std::map<FontFace, Files> files_;
};

}  // namespace engine
