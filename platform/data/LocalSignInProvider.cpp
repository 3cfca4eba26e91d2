/*
 * Signs the player in to a local account and keeps that account on disk. Authenticate turns the
 * requested outcome into a status, and only an Ok outcome goes on to LoadOrCreate, which reads the
 * account file or writes a fresh account. KeepServiceToken changes the token of an account that is
 * already loaded. Both save through Write, and account_ takes a new value only after Write
 * succeeds, so memory does not run ahead of the file.
 */
#include "platform/data/LocalSignInProvider.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <utility>

#include <pwd.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/DevLog.h"

namespace rs {

LocalSignInProvider::LocalSignInProvider(std::filesystem::path cloudDirectory, Outcome outcome)
    : directory_(std::move(cloudDirectory)), outcome_(outcome) {}

std::optional<LocalSignInProvider::Outcome> LocalSignInProvider::ParseOutcome(std::string_view text) {
    if (text == "ok") {
        return Outcome::Ok;
    }
    if (text == "error") {
        return Outcome::Error;
    }
    if (text == "cancel") {
        return Outcome::Cancel;
    }
    return std::nullopt;
}

void LocalSignInProvider::Authenticate(std::function<void(SignInStatus)> done) {
    SignInStatus status = SignInStatus::Success;
    if (outcome_ == Outcome::Error) {
        status = SignInStatus::InternalError;
    } else if (outcome_ == Outcome::Cancel) {
        status = SignInStatus::Canceled;
    } else if (!LoadOrCreate()) {
        status = SignInStatus::InternalError;
    }
    // Set before done runs, so a callback that asks IsAuthenticated sees the result of this
    // attempt. A failed or canceled attempt clears an earlier sign-in, while the loaded account
    // stays in memory.
    signedIn_ = status == SignInStatus::Success;
    if (done) {
        done(status);
    }
}

bool LocalSignInProvider::LoadOrCreate() {
    if (loaded_) {
        return true;
    }
    const std::filesystem::path file = directory_ / kAccountFile;
    std::ifstream in(file);
    if (in) {
        accountReads_ += 1;
        // Parses without exceptions: malformed text gives a discarded value, which is not an
        // object and so ends in the failure below.
        const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
        // value() supplies null for a missing id, so operator[] on the const object is reached
        // only when the key exists.
        if (stored.is_object() && stored.value("id", nlohmann::json()).is_string() &&
            !stored["id"].get<std::string>().empty()) {
            account_.player.id = stored["id"].get<std::string>();
            account_.player.displayName = stored.value("displayName", std::string("Player"));
            account_.token = stored.value("recordsToken", std::string());
            loaded_ = true;
            return true;
        }
        // A damaged account is kept, never replaced: the token in it is the only key to its record.
        DevLog().error("the local account {} cannot be read; sign-in fails", file.string());
        return false;
    }
    Account fresh{{RandomId(), MachineUserName()}, {}};
    // loaded_ stays false when the write fails, so the next sign-in tries again, with another
    // random id.
    if (!Write(fresh)) {
        return false;
    }
    account_ = std::move(fresh);
    loaded_ = true;
    return true;
}

bool LocalSignInProvider::KeepServiceToken(const std::string& token) {
    if (!loaded_) {
        return false;
    }
    Account changed = account_;
    changed.token = token;
    if (!Write(changed)) {
        return false;
    }
    account_ = std::move(changed);
    return true;
}

bool LocalSignInProvider::Write(const Account& account) const {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    const std::filesystem::path file = directory_ / kAccountFile;
    const std::filesystem::path temporary = directory_ / (std::string(kAccountFile) + ".new");
    const nlohmann::json json = {{"id", account.player.id},
                                 {"displayName", account.player.displayName},
                                 {"recordsToken", account.token}};
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(1) << '\n';
        // Pushes the buffered text out so that a failed write shows in the stream state before the
        // rename; the end of the block then closes the file.
        out.flush();
        if (!out) {
            DevLog().error("the local account cannot be written to {}", temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        DevLog().error("the local account cannot be kept as {}: {}", file.string(), ec.message());
        return false;
    }
    return true;
}

std::string LocalSignInProvider::RandomId() {
    std::random_device device;
    std::ostringstream id;
    id << "local-" << std::hex;
    for (int i = 0; i < 4; ++i) {
        // setw applies to one output only, so it is set for each group: 0x2a prints as 002a, and
        // four groups make 16 digits.
        id << std::setw(4) << std::setfill('0') << (device() & 0xffffu);
    }
    return id.str();
}

std::string LocalSignInProvider::MachineUserName() {
    std::string name;
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_name != nullptr) {
        name = entry->pw_name;
    } else if (const char* user = std::getenv("USER"); user != nullptr) {
        name = user;
    }
    std::string kept;
    size_t characters = 0;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            continue;
        }
        // Counts characters, not bytes: a byte that continues a character adds none.
        if ((byte & 0xc0) != 0x80) {
            // Stops at the first byte of character 17, so the continuation bytes of character 16
            // are still kept and no character is cut in half.
            if (characters == kNameLength) {
                break;
            }
            characters += 1;
        }
        kept.push_back(c);
    }
    return kept.empty() ? "Player" : kept;
}

}  // namespace rs
