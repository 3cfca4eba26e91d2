#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace rs {

// A sound file known by name; its length is read from the file's header.
class AudioClip {
public:
    AudioClip(std::string name, std::filesystem::path path, float length)
        : name_(std::move(name)), path_(std::move(path)), length_(length) {}

    // Reads a WAV file's header; none when the file is missing or not a PCM WAV file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name = {});

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    float length() const { return length_; }  // seconds

private:
    std::string name_;
    std::filesystem::path path_;
    float length_;
};

}  // namespace rs
