// The made-up advertising id of a desktop installation.
#include "engine/services/DesktopAdvertisingIdService.h"

#include <cctype>
#include <fstream>
#include <random>
#include <stdexcept>

#include "engine/core/Application.h"

namespace engine {

namespace {

// 8-4-4-4-12 lower-case hexadecimal digits, as the phones' ids are written.
std::string NewId() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    const char* hex = "0123456789abcdef";
    std::string id;
    for (int group : {8, 4, 4, 4, 12}) {
        if (!id.empty())
            id += '-';
        for (int i = 0; i < group; ++i)
            id += hex[digit(device)];
    }
    return id;
}

bool LooksLikeAnId(const std::string& text) {
    if (text.empty() || text.size() > 64)
        return false;
    for (char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '-')
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> DesktopAdvertisingIdService::AdvertisingId() const {
    const std::filesystem::path folder =
        folder_.empty() ? std::filesystem::path(Application::persistentDataPath()) : folder_;
    const std::filesystem::path file = folder / FileName;
    {
        std::ifstream in(file);
        std::string text;
        if (in && std::getline(in, text) && LooksLikeAnId(text))
            return text;
    }
    // Missing or damaged: a new id. A damaged file held no id anyone could have registered.
    const std::string id = NewId();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    std::ofstream out(file, std::ios::trunc);
    out << id << '\n';
    if (!out)
        throw std::runtime_error("[AdvertisingId] cannot write " + file.string());
    return id;
}

}  // namespace engine
