/*
 * Finds a WAV file's playing time by walking its chunks, without reading the sound data, and wraps
 * name, path and length in an AudioClip.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "platform/runtime/DevLog.h"

namespace rs {

namespace {

uint32_t ReadLe32(const std::array<char, 4>& bytes) {
    // Going through unsigned char keeps bytes of 0x80 and above from being sign-extended. The
    // bytes 44 AC 00 00 give 0xAC44, which is 44100.
    return static_cast<uint32_t>(static_cast<unsigned char>(bytes[0])) |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(bytes[3])) << 24;
}

// Seconds of sound in a RIFF/WAVE file, or a negative value when it is not one.
float WavLength(std::ifstream& in) {
    std::array<char, 4> id{}, size{}, wave{};
    if (!in.read(id.data(), 4) || !in.read(size.data(), 4) || !in.read(wave.data(), 4) ||
        std::memcmp(id.data(), "RIFF", 4) != 0 || std::memcmp(wave.data(), "WAVE", 4) != 0) {
        return -1;
    }
    uint32_t byteRate = 0;
    while (in.read(id.data(), 4) && in.read(size.data(), 4)) {
        const uint32_t chunkSize = ReadLe32(size);
        if (std::memcmp(id.data(), "fmt ", 4) == 0 && chunkSize >= 16) {
            std::array<char, 16> fmt{};
            in.read(fmt.data(), 16);
            std::array<char, 4> rate{fmt[8], fmt[9], fmt[10], fmt[11]};
            byteRate = ReadLe32(rate);
            // Skips what is left of the chunk. Chunks are padded to an even size, so an odd
            // chunkSize needs one more byte, or the next header would be read out of step.
            in.seekg(static_cast<std::streamoff>(chunkSize - 16 + (chunkSize & 1)), std::ios::cur);
        } else if (std::memcmp(id.data(), "data", 4) == 0) {
            // The length is data bytes over bytes per second: 88200 bytes at 176400 give 0.5 s. It
            // needs the fmt chunk to have come first, since byteRate is still 0 otherwise and the
            // file is refused.
            return byteRate > 0 ? static_cast<float>(chunkSize) / static_cast<float>(byteRate) : -1.0f;
        } else {
            in.seekg(static_cast<std::streamoff>(chunkSize + (chunkSize & 1)), std::ios::cur);
        }
    }
    return -1;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    const float length = in ? WavLength(in) : -1.0f;
    // Any negative length, from a file that did not open or a header that did not parse, becomes a
    // null clip for the caller to check.
    if (length < 0) {
        DevLog().warn("audio: {} is not a readable WAV file", path.string());
        return nullptr;
    }
    if (name.empty()) {
        name = path.stem().string();
    }
    return std::make_shared<AudioClip>(std::move(name), path, length);
}

}  // namespace rs
