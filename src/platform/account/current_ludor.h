#pragma once

#include <string>

namespace Corvane::Quorbit {

// The profile of the player signed in to the platform, process-wide. Empty when nobody is.
// It also hands the badge progress earned while signed out to the first player who signs in on
// this device.
class CurrentLudor {
  public:
    CurrentLudor() = delete;

    inline static std::string emailAddr;
    inline static std::string firstName;
    inline static std::string lastName;
    inline static std::string zipCode;
    // "-1" means none.
    inline static std::string zipCodeLocServ;
    inline static std::string luid;

    // From the body of a successful profile answer; then claims guest progress.
    static void ParseUserData(const std::string& jsonData);
    // At most two characters: the first of each name, upper-cased.
    static std::string GetInitials();
    static void ClearLudor();
    static std::string GetLuid() { return luid; }
    static std::string GetZipCode();
    static void CheckCurrentLudorData();
    // No badge flag is stored for the current player yet.
    static bool FirstLogin();

  private:
    static void ClaimExistingProgress();
    static void ResetBadge();
};

}  // namespace Corvane::Quorbit
