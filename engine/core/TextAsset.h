// A text resource loaded by name: its name (as asked for) and its contents.
#pragma once

#include <string>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string text)
        : name_(std::move(name)), text_(std::move(text)) {}
    TextAsset(const TextAsset&) = delete;
    TextAsset& operator=(const TextAsset&) = delete;

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
