// Writes one short WAV clip per sound cue and the catalogue data/sounds/cues.json.
//   soundgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "CueList.h"
#include "Synth.h"

namespace {

// Stable across runs and platforms (unlike std::hash).
uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast stops bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms. The product wraps at 32 bits by design.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

// Replaces everything but ASCII letters, digits and underscores, so "a/b 2" becomes a_b_2.wav.
// Different cues can end up with one name, which main checks for.
std::string FileName(const std::string& cue) {
    std::string name;
    for (const char c : cue) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        name += plain ? c : '_';
    }
    return name + ".wav";
}

// Writes the lowest byte first whatever the host's byte order: 22050 is 0x5622 and goes out as 22
// 56 00 00.
void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples.
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kSampleRate, 4);
    // Bytes per second, followed by bytes per frame and bits per sample. All three must change
    // together if the sample format does.
    PutLe(out, kSampleRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (const float s : samples) {
        // Clamping comes before the conversion, because a value beyond 16 bits would not fit and
        // would turn into noise.
        const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<uint16_t>(value), 2);
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    nlohmann::json cues = nlohmann::json::array();
    std::set<std::string> files;
    for (const CueSpec& spec : AllCues()) {
        const std::string file = FileName(spec.cue);
        // Stops before a second clip can overwrite the first under the same name.
        if (!files.insert(file).second) {
            std::fprintf(stderr, "soundgen: two cues share the file %s\n", file.c_str());
            return 1;
        }
        // The seed comes from the cue's name, so cues of one kind differ in sound, and adding or
        // reordering cues leaves the other clips unchanged.
        if (!WriteWav(folder / file, Synthesize(spec.kind, Fnv1a(spec.cue)))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (folder / file).string().c_str());
            return 1;
        }
        // Rounding in double precision makes a volume of 0.35f print as 0.35 instead of
        // 0.3499999940395355.
        cues.push_back({{"cue", spec.cue},
                        {"file", file},
                        {"category", spec.category},
                        {"volume", std::round(spec.volume * 100.0) / 100.0},
                        {"loop", spec.loop}});
    }
    std::ofstream catalogue(folder / "cues.json");
    catalogue << nlohmann::json{{"cues", cues}}.dump(2) << "\n";
    std::printf("soundgen: %zu clips written to %s\n", AllCues().size(), folder.string().c_str());
    return catalogue ? 0 : 1;
}
