// RIFF chunk walk: "fmt " gives the layout, "data" the length.
#include "engine/audio/WavFile.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace engine {

// Works out a clip's length from its chunk headers alone. ReadInfo checks the RIFF header, then
// hops from chunk to chunk until it has the format and the size of the samples, and LengthSeconds
// turns those into time. The first data chunk ends the walk, so the format has to come before it.
double WavInfo::LengthSeconds() const {
    const long long frameBytes = static_cast<long long>(channels) * (bitsPerSample / 8);
    if (frameBytes <= 0 || sampleRate <= 0) {
        return 0.0;
    }
    // The integer division drops a partial last frame. With 2 channels of 16 bits a frame is 4
    // bytes, so 176400 bytes are 44100 frames, or 1.0 second at 44100 Hz.
    return static_cast<double>(dataBytes / frameBytes) / sampleRate;
}

namespace {

// Builds the value byte by byte because RIFF numbers are little-endian whatever the host is. The
// casts keep the shift by 24 out of signed int.
std::uint32_t Le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

std::optional<WavInfo> WavFile::ReadInfo(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::array<unsigned char, 12> riff{};
    // Bytes 4 to 7 hold the RIFF size, which is not checked.
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string(riff.begin(), riff.begin() + 4) != "RIFF" ||
        std::string(riff.begin() + 8, riff.end()) != "WAVE") {
        error = "is not a RIFF WAVE file";
        return std::nullopt;
    }
    WavInfo info;
    bool haveFormat = false;
    std::array<unsigned char, 8> header{};
    while (in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        const std::string id(header.begin(), header.begin() + 4);
        const std::uint32_t size = Le32(header.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> format{};
            // Sixteen bytes are the fields common to all format chunks; a longer chunk is accepted
            // and its extension skipped below.
            if (size < format.size() ||
                !in.read(reinterpret_cast<char*>(format.data()), format.size())) {
                error = "has a short format chunk";
                return std::nullopt;
            }
            const std::uint16_t tag = Le16(format.data());
            // 1 is PCM, 3 is IEEE float and 0xFFFE is the extensible format.
            if (tag != 1 && tag != 3 && tag != 0xFFFE) {
                error = "is not PCM or float samples";
                return std::nullopt;
            }
            info.channels = Le16(format.data() + 2);
            info.sampleRate = static_cast<int>(Le32(format.data() + 4));
            info.bitsPerSample = Le16(format.data() + 14);
            // A rate too large for int turns negative in the cast and is refused here. Fewer than
            // 8 bits would make the frame size 0.
            if (info.channels <= 0 || info.sampleRate <= 0 || info.bitsPerSample < 8) {
                error = "has an impossible sample layout";
                return std::nullopt;
            }
            haveFormat = true;
            // Chunks are padded to an even length, and the pad byte is not part of size. An
            // 18-byte format chunk skips 2 more bytes here; without the pad, an odd chunk would
            // put the next header one byte off.
            in.seekg(static_cast<std::streamoff>(size - format.size() + (size & 1u)),
                     std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) {
                error = "has its samples before their format";
                return std::nullopt;
            }
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1u)), std::ios::cur);
        }
    }
    // Reached when no further full chunk header can be read, so haveFormat tells which part was
    // absent.
    error = haveFormat ? "has no samples" : "has no format chunk";
    return std::nullopt;
}

}  // namespace engine
