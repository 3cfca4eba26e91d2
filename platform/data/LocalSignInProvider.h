#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/GameServices.h"

namespace rs {

// The desktop's game services: one local account kept as account.json in the cloud directory,
// made at the first successful sign-in (a random id, the machine user's name) and read once, so
// repeated sign-ins cost nothing. A sign-in ends the way it was asked to.
class LocalSignInProvider : public SignInProvider {
public:
    enum class Outcome { Ok, Error, Cancel };
    static constexpr const char* kAccountFile = "account.json";
    static constexpr size_t kNameLength = 16;

    explicit LocalSignInProvider(std::filesystem::path cloudDirectory, Outcome outcome = Outcome::Ok);

    void Activate() override { activations_ += 1; }
    void Authenticate(std::function<void(SignInStatus)> done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    GamePlayer Player() const override { return account_.player; }
    std::filesystem::path CloudDirectory() const override { return directory_; }
    std::string ServiceToken() const override { return account_.token; }
    bool KeepServiceToken(const std::string& token) override;

    void SetOutcome(Outcome outcome) { outcome_ = outcome; }
    int activations() const { return activations_; }
    int accountReads() const { return accountReads_; }

    // "ok", "error" or "cancel"; nothing for any other text.
    static std::optional<Outcome> ParseOutcome(std::string_view text);
    // The machine user's name cut to a record's length, without control characters.
    static std::string MachineUserName();

private:
    struct Account {
        GamePlayer player;
        std::string token;
    };
    // Reads the account file, or makes and writes a new account when there is none.
    bool LoadOrCreate();
    bool Write(const Account& account) const;
    static std::string RandomId();

    std::filesystem::path directory_;
    Outcome outcome_;
    Account account_;
    bool loaded_ = false;
    bool signedIn_ = false;
    int activations_ = 0;
    int accountReads_ = 0;
};

}  // namespace rs
